#include "setup/frmlocationproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// One or two digits a cell; no digit at all reads 0.
class TCourtCountDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor)
      editor->setInputMask(QStringLiteral("00"));
    return editor;
  }
};

QPushButton* CommandButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TfrmLocationProperties::TfrmLocationProperties(const TLocationPropertiesContext& context, QWidget* parent)
    : QDialog(parent), FForm(context) {
  setObjectName(QStringLiteral("frmLocationProperties"));
  setWindowTitle(LoadStr(str::locationproperties::Caption));
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(context.UI, PageControl1);
  PageControl1->addTab(BuildGeneralPage(), FForm.PageCaptions[TLocationPropertiesForm::lpGeneral]);
  PageControl1->addTab(BuildAddressPage(), FForm.PageCaptions[TLocationPropertiesForm::lpAddress]);
  PageControl1->addTab(BuildAvailablePage(), FForm.PageCaptions[TLocationPropertiesForm::lpAvailableCourts]);
  for (int32_t page = 0; page < TLocationPropertiesForm::lpCount; ++page)
    PageControl1->setTabVisible(page, FForm.PageVisible[size_t(page)]);
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int index) { FBinder->Run([this, index] { FForm.PageChanged(index); }); });
  FBinder->AddRefresh([this] {
    if (PageControl1->currentIndex() != FForm.ActivePage)
      PageControl1->setCurrentIndex(FForm.ActivePage);
    lblCount->setText(FForm.CountCaption);
    ShowCourts();
    ShowGrid();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(560, 460);
  FBinder->Refresh();
}

TfrmLocationProperties::~TfrmLocationProperties() = default;

void TfrmLocationProperties::SetLocation(TLocation* location) {
  FBinder->Run([this, location] { FForm.SetLocation(location); });
}

QWidget* TfrmLocationProperties::BuildGeneralPage() {
  auto* page = new QWidget;
  auto* name = new QLineEdit(page);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  lvCourt = new TKorvelListview(page);
  lvCourt->setObjectName(QStringLiteral("lvCourt"));
  // The rows keep the form's order: a click on the header does not sort them.
  lvCourt->header()->setSectionsClickable(false);
  std::vector<TListColumn> columns{{FForm.CourtColumns[0], 200}};
  for (int32_t i = 1; i < FForm.CourtColumns.size(); ++i)
    columns.push_back({FForm.CourtColumns[i], 80});
  lvCourt->SetColumns(columns);
  lvCourt->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.SelectedCourt = index; };
  lvCourt->OnDblClick = [this](TKorvelListview*, int32_t) { FBinder->Run([this] { FForm.EditCourt(); }); };
  auto* buttons = new QVBoxLayout;
  const std::pair<const char*, void (TLocationPropertiesForm::*)()> commands[] = {
      {"Add", &TLocationPropertiesForm::AddCourt},       {"Edit", &TLocationPropertiesForm::EditCourt},
      {"Delete", &TLocationPropertiesForm::DeleteCourt}, {"Move Up", &TLocationPropertiesForm::MoveUp},
      {"Move Down", &TLocationPropertiesForm::MoveDown}, {"Create", &TLocationPropertiesForm::CreateCourts}};
  const char* names[] = {"btnAdd", "btnEdit", "btnDelete", "btnMoveUp", "btnMoveDown", "btnCreate"};
  for (size_t i = 0; i < std::size(commands); ++i) {
    QPushButton* button = CommandButton(QString::fromLatin1(commands[i].first), names[i], page);
    auto command = commands[i].second;
    FBinder->OnClick(button, [this, command] { (FForm.*command)(); });
    if (i < 2)
      FBinder->Follow(FForm.AddEditButtons, button);
    else if (i == 5)
      FBinder->Follow(FForm.CreateButton, button);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("Name:"), name);
  auto* list = new QHBoxLayout;
  list->addWidget(lvCourt, 1);
  list->addLayout(buttons);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addLayout(list, 1);
  return page;
}

QWidget* TfrmLocationProperties::BuildAddressPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  for (auto [field, caption, name] : {std::tuple{&FForm.Address, "Address:", "edtAddress"},
                                      {&FForm.PostalCode, "PostalCode:", "edtPostalCode"},
                                      {&FForm.City, "City:", "edtCity"},
                                      {&FForm.State, "State:", "edtState"},
                                      {&FForm.Phone, "Phone:", "edtPhone"}}) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, edit);
    form->addRow(QString::fromLatin1(caption), edit);
  }
  auto* country = new QComboBox(page);
  country->setObjectName(QStringLiteral("cbCountry"));
  FBinder->Bind(FForm.Country, country);
  form->addRow(QStringLiteral("Country:"), country);
  return page;
}

QWidget* TfrmLocationProperties::BuildAvailablePage() {
  auto* page = new QWidget;
  lblCount = new QLabel(page);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  sgCourts = new QTableWidget(page);
  sgCourts->setObjectName(QStringLiteral("sgCourts"));
  sgCourts->setItemDelegate(new TCourtCountDelegate(sgCourts));
  sgCourts->setSelectionMode(QAbstractItemView::SingleSelection);
  sgCourts->horizontalHeader()->setMinimumSectionSize(40);
  sgCourts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(sgCourts, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    const int column = item->column() + 1, row = item->row() + 1;
    const QString text = item->text();
    FBinder->Run([this, column, row, text] { FForm.SetCell(column, row, text); });
  });
  connect(sgCourts, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (row >= 0 && column >= 0)
      FBinder->Run([this, row, column] { FForm.SelectCell(column + 1, row + 1); });
  });
  auto* buttons = new QHBoxLayout;
  const std::tuple<const char*, const char*, void (TLocationPropertiesForm::*)()> commands[] = {
      {"This Day", "btnThisDay", &TLocationPropertiesForm::ThisDay},
      {"All Days", "btnAllDays", &TLocationPropertiesForm::AllDays},
      {"Copy", "btnCopy", &TLocationPropertiesForm::Copy}};
  for (auto [caption, name, command] : commands) {
    QPushButton* button = CommandButton(QString::fromLatin1(caption), name, page);
    FBinder->OnClick(button, [this, command = command] { (FForm.*command)(); });
    FBinder->Follow(FForm.GridButtons, button);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(lblCount);
  layout->addWidget(sgCourts, 1);
  layout->addLayout(buttons);
  return page;
}

void TfrmLocationProperties::ShowCourts() {
  const int32_t selected = FForm.SelectedCourt;
  lvCourt->BeginUpdate();
  lvCourt->ClearItems();
  for (const TLocationPropertiesForm::TCourtRow& row : FForm.Courts)
    lvCourt->AddItem({row.Captions.value(0), row.Captions.mid(1)});
  lvCourt->EndUpdate();
  FForm.SelectedCourt = selected;
  lvCourt->SetSelected(selected);
}

void TfrmLocationProperties::ShowGrid() {
  const QSignalBlocker blocker(sgCourts);
  const int32_t days = FForm.Days(), slotCount = FForm.Slots();
  if (sgCourts->rowCount() != days)
    sgCourts->setRowCount(days);
  if (sgCourts->columnCount() != slotCount)
    sgCourts->setColumnCount(slotCount);
  QStringList header, dayTexts;
  for (int32_t column = 1; column <= slotCount; ++column)
    header << FForm.HeaderText(column);
  for (int32_t row = 1; row <= days; ++row)
    dayTexts << FForm.DayText(row);
  sgCourts->setHorizontalHeaderLabels(header);
  sgCourts->setVerticalHeaderLabels(dayTexts);
  const QColor window = palette().color(QPalette::Base), face = palette().color(QPalette::Button);
  for (int32_t row = 1; row <= days; ++row)
    for (int32_t column = 1; column <= slotCount; ++column) {
      QTableWidgetItem* item = sgCourts->item(row - 1, column - 1);
      if (!item) {
        item = new QTableWidgetItem;
        sgCourts->setItem(row - 1, column - 1, item);
      }
      const QString text = FForm.ShowNumbers ? FForm.Cell(column, row) : QString();
      if (item->text() != text)
        item->setText(text);
      item->setFlags(FForm.ShowNumbers ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      const QColor background = !FForm.ShowNumbers               ? face
                                : FForm.CellTooMany(column, row) ? QColor(255, 128, 128)
                                                                 : window;
      item->setBackground(background);
    }
  sgCourts->setEnabled(FForm.GridEnabled);
  if (FForm.SelectedRow >= 1 && sgCourts->currentRow() != FForm.SelectedRow - 1)
    sgCourts->setCurrentCell(FForm.SelectedRow - 1, std::max(FForm.SelectedColumn - 1, 0));
}
