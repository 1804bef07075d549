#include "controls/importpages.h"

#include "controls/selectsheet.h"
#include "foundation/excelimport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TImportResultModel::TImportResultModel(QStringList columns, std::function<int32_t()> count,
                                       std::function<QStringList(int32_t)> row, QObject* parent)
    : QAbstractTableModel(parent),
      FColumns(std::move(columns)),
      FCount(std::move(count)),
      FRow(std::move(row)) {}

void TImportResultModel::Reload() {
  beginResetModel();
  FRows = FCount();
  endResetModel();
}

int TImportResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FRows;
}

int TImportResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TImportResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FRows)
    return {};
  if (role == Qt::DisplayRole)
    return FRow(index.row()).value(index.column());
  if (role == Qt::DecorationRole && index.column() == 0 && RowIcon)
    return RowIcon(index.row());
  if (role == Qt::CheckStateRole && index.column() == 0 && IsTicked && SetTicked)
    return IsTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
  return {};
}

Qt::ItemFlags TImportResultModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == 0 && IsTicked && SetTicked)
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool TImportResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != 0 || !SetTicked || index.row() >= FRows)
    return false;
  SetTicked(index.row(), value.toInt() == Qt::Checked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

void TImportResultModel::TicksChanged() {
  if (FRows > 0)
    emit dataChanged(index(0, 0), index(FRows - 1, 0), {Qt::CheckStateRole});
}

QVariant TImportResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return FColumns.value(section);
  return {};
}

TImportFilePage MakeImportFilePage(QWidget* parent, const QStringList& explanation,
                                   const QString& browseCaption) {
  TImportFilePage page;
  page.Page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page.Page);
  for (const QString& line : explanation) {
    auto* label = new QLabel(line, page.Page);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* row = new QHBoxLayout;
  page.FileBox = new QLineEdit(page.Page);
  page.FileBox->setObjectName(QStringLiteral("edtFileName"));
  page.FileBox->setReadOnly(true);
  page.Browse = new QPushButton(browseCaption, page.Page);
  page.Browse->setObjectName(QStringLiteral("btnBrowse"));
  row->addWidget(page.FileBox, 1);
  row->addWidget(page.Browse);
  layout->addLayout(row);
  layout->addStretch(1);
  return page;
}

TImportStatusPage MakeImportStatusPage(QWidget* parent) {
  TImportStatusPage page;
  page.Page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page.Page);
  page.Status = new QLabel(page.Page);
  page.Status->setObjectName(QStringLiteral("lblStatus"));
  page.Bar = new QProgressBar(page.Page);
  page.Bar->setObjectName(QStringLiteral("ProgressBar"));
  layout->addWidget(page.Status);
  layout->addWidget(page.Bar);
  layout->addStretch(1);
  return page;
}

QWidget* MakeImportResultPage(QWidget* parent, TImportResultModel* model, QTableView*& view) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  view = new QTableView(page);
  view->setObjectName(QStringLiteral("lvImport"));
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  layout->addWidget(view);
  return page;
}

QComboBox* AddFieldLinkBox(QGridLayout* grid, int32_t index, const QString& caption,
                           const QString& objectName, QLabel** label) {
  // Two columns of fields, filled down the first column first.
  const int32_t perColumn = 10;
  const int32_t row = index % perColumn;
  const int32_t column = (index / perColumn) * 2;
  auto* text = new QLabel(caption, grid->parentWidget());
  auto* combo = new QComboBox(grid->parentWidget());
  combo->setObjectName(objectName);
  combo->setMinimumContentsLength(16);
  text->setBuddy(combo);
  grid->addWidget(text, row, column);
  grid->addWidget(combo, row, column + 1);
  if (label)
    *label = text;
  return combo;
}

void TFieldLinkBinder::Bind(TFieldLink& link, QComboBox* combo) {
  FBindings.push_back({&link, combo});
  QObject::connect(combo, &QComboBox::activated, combo, [&link, combo] { ReadFieldCombo(*combo, link); });
}

void TFieldLinkBinder::Refresh() {
  for (const TBinding& b : FBindings) {
    bool same = b.Combo->count() == int(b.Link->Items.size());
    for (int i = 0; same && i < b.Combo->count(); ++i)
      same = b.Combo->itemText(i) == b.Link->Items[size_t(i)].Text;
    if (!same)
      FillFieldCombo(*b.Combo, *b.Link);
    else
      b.Combo->setCurrentIndex(b.Link->ItemIndex);
  }
}
