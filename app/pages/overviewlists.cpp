#include "app/pages/overviewlists.h"

#include "app/icons/smallimages.h"
#include "app/pages/loglist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

void FillPageList(QTreeWidget* list, const std::vector<TPageRow>& rows) {
  list->setUpdatesEnabled(false);
  list->clear();
  for (const TPageRow& row : rows) {
    auto* item = new QTreeWidgetItem(list, QStringList{row.Caption} + row.Cells);
    if (row.ImageIndex >= 0)
      item->setIcon(0, smallimages::Icon(row.ImageIndex));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row.Player)));
    for (int c = 1; c < item->columnCount(); ++c)
      if (list->headerItem()->textAlignment(c) & Qt::AlignRight)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  list->setUpdatesEnabled(true);
}

void SetPageColumns(QTreeWidget* list, const std::vector<TPageColumn>& columns) {
  list->clear();
  list->setColumnCount(int(columns.size()));
  QTreeWidgetItem* header = list->headerItem();
  // A column is at least as wide as its caption in the header's font: a right-aligned caption
  // would otherwise lose its first letters.
  QHeaderView* bar = list->header();
  QStyleOptionHeader option;
  option.initFrom(bar);
  const int margins = 2 * bar->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, bar) + 2;
  for (int c = 0; c < int(columns.size()); ++c) {
    header->setText(c, columns[size_t(c)].Caption);
    header->setTextAlignment(c, columns[size_t(c)].RightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    const int caption = bar->fontMetrics().horizontalAdvance(columns[size_t(c)].Caption) + margins;
    list->setColumnWidth(c, std::max(columns[size_t(c)].Width, caption));
  }
}

TLogSheet::TLogSheet(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  FCategory = new QComboBox(this);
  FCategory->setObjectName(QStringLiteral("cbLogCategory"));
  for (const TLogCategoryItem& item : LogCategoryItems())
    FCategory->addItem(item.Text, item.Value);
  FFilter = new QLineEdit(this);
  FFilter->setObjectName(QStringLiteral("edtLogFilter"));
  auto* excel = new QPushButton(QStringLiteral("Excel"), this);
  excel->setObjectName(QStringLiteral("btnLogExcel"));
  bar->addWidget(FCategory);
  bar->addWidget(FFilter, 1);
  bar->addWidget(excel);
  layout->addLayout(bar);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  FList = new QTreeWidget(splitter);
  FList->setObjectName(QStringLiteral("lvLog"));
  FList->setRootIsDecorated(false);
  FList->setUniformRowHeights(true);
  FList->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Category"), QStringLiteral("Action"),
                          QStringLiteral("Description")});
  FList->setColumnWidth(0, 140);
  auto* detail = new QWidget(splitter);
  auto* detailLayout = new QVBoxLayout(detail);
  detailLayout->setContentsMargins(0, 0, 0, 0);
  FTime = new QLabel(detail);
  FTime->setObjectName(QStringLiteral("lblLogTime"));
  FAction = new QLabel(detail);
  FAction->setObjectName(QStringLiteral("lblLogAction"));
  FDetail = new QTextBrowser(detail);
  FDetail->setObjectName(QStringLiteral("HTMLViewer3"));
  detailLayout->addWidget(FTime);
  detailLayout->addWidget(FAction);
  detailLayout->addWidget(FDetail, 1);
  layout->addWidget(splitter, 1);

  connect(FCategory, &QComboBox::currentIndexChanged, this, [this] { LoadLogList(); });
  connect(FFilter, &QLineEdit::textChanged, this, [this] { LoadLogList(); });
  connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] { ShowDetail(); });
  connect(excel, &QPushButton::clicked, this, [this] {
    if (OnExport)
      OnExport();
  });
}

void TLogSheet::LoadLogList() {
  if (!FDM)
    return;
  const std::vector<TLogRow> rows = ::LoadLogList(*FDM, FCategory->currentData().toInt(), FFilter->text());
  FList->setUpdatesEnabled(false);
  FList->clear();
  for (const TLogRow& row : rows)
    new QTreeWidgetItem(FList, {row.Caption, row.Category, row.Action, row.Description});
  FList->setUpdatesEnabled(true);
}

void TLogSheet::Clear() {
  FList->clear();
  FTime->clear();
  FAction->clear();
  FDetail->clear();
}

void TLogSheet::ShowDetail() {
  const QList<QTreeWidgetItem*> selected = FList->selectedItems();
  if (selected.isEmpty())
    return;
  const QTreeWidgetItem* item = selected.first();
  FTime->setText(item->text(0));
  FAction->setText(item->text(2));
  FDetail->setHtml(LogDetailHtml(item->text(3)));
}
