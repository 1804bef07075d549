#include "finance/frmincome.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/commandguard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmIncomeProperties::TfrmIncomeProperties(IUserInterface& ui, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmIncomeProperties"));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* fields = new QFormLayout;
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.edtName, name);
  fields->addRow(QStringLiteral("Name:"), name);
  auto* amount = new QLineEdit(this);
  amount->setObjectName(QStringLiteral("edtAmount"));
  amount->setAlignment(Qt::AlignRight);
  FBinder->Bind(FForm.edtAmount, amount);
  fields->addRow(QStringLiteral("Amount:"), amount);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(360, 130);
}

TfrmIncomeProperties::~TfrmIncomeProperties() = default;

void TfrmIncomeProperties::SetIncome(TIncome* income) {
  FForm.SetIncome(income);
  setWindowTitle(FForm.Caption);
  FBinder->Refresh();
}

TfrmIncome::TfrmIncome(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FPropertiesDialog(this), FForm(tournament, ui, *this, runner) {
  setObjectName(QStringLiteral("frmIncome"));
  setWindowTitle(LoadStr(str::income::Caption));
  FPages = new QTabWidget(this);
  const char* addNames[2] = {"Button1", "Button3"};
  const char* deleteNames[2] = {"Button2", "Button4"};
  const char* listNames[2] = {"lvIncome", "lvExpenditure"};
  for (int32_t page : {0, 1}) {
    auto* sheet = new QWidget;
    auto* list = new QTreeWidget(sheet);
    list->setObjectName(QString::fromLatin1(listNames[page]));
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels({LoadStr(str::income::Title), LoadStr(str::income::Amount)});
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    FLists[page] = list;
    FTotals[page] = new QLabel(sheet);
    FTotals[page]->setObjectName(page == 0 ? QStringLiteral("lblTotalIncome") : QStringLiteral("lblTotalExpenditure"));
    auto* add = new QPushButton(QStringLiteral("Add"), sheet);
    add->setObjectName(QString::fromLatin1(addNames[page]));
    auto* remove = new QPushButton(QStringLiteral("Delete"), sheet);
    remove->setObjectName(QString::fromLatin1(deleteNames[page]));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Total:"), sheet));
    row->addWidget(FTotals[page]);
    row->addStretch();
    row->addWidget(add);
    row->addWidget(remove);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(list);
    layout->addLayout(row);
    FPages->addTab(sheet, LoadStr(page == 0 ? str::income::Income : str::income::Expenditure));
    connect(add, &QPushButton::clicked, this, [this, page] { RunOnPage(page, [this, page] { FForm.Add(page); }); });
    connect(remove, &QPushButton::clicked, this,
            [this, page] { RunOnPage(page, [this, page] { FForm.Delete(page); }); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, page, list](QTreeWidgetItem* item) {
      const int32_t row = list->indexOfTopLevelItem(item);
      RunOnPage(page, [this, page, row] { FForm.Open(page, row); });
    });
  }
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  print->setObjectName(QStringLiteral("Button5"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Button7"));
  close->setDefault(true);
  connect(print, &QPushButton::clicked, this, [this] { RunGuarded(FUI, [this] { FForm.Print(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);
  layout->addLayout(buttons);
  ShowPage(0);
  ShowPage(1);
  FPages->setCurrentIndex(0);
  resize(460, 400);
}

bool TfrmIncome::ShowIncomeProperties(TIncome* income) {
  if (FPropertiesDialog != this)
    return FPropertiesDialog->ShowIncomeProperties(income);
  TfrmIncomeProperties dialog(FUI, this);
  dialog.SetIncome(income);
  return dialog.exec() == QDialog::Accepted;
}

void TfrmIncome::TakeSelection(int32_t page) {
  QTreeWidget* list = FLists[page];
  FForm.Pages[page].Selected = list->currentItem() && list->currentItem()->isSelected()
                                   ? list->indexOfTopLevelItem(list->currentItem())
                                   : -1;
}

void TfrmIncome::RunOnPage(int32_t page, const std::function<void()>& handler) {
  TakeSelection(page);
  RunGuarded(FUI, handler);
  ShowPage(page);
}

void TfrmIncome::ShowPage(int32_t page) {
  const TIncomeForm::TPageList& rows = FForm.Pages[page];
  QTreeWidget* list = FLists[page];
  list->clear();
  for (const TIncomeForm::TRow& row : rows.Rows) {
    auto* item = new QTreeWidgetItem(list, {row.Title, row.Amount});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  FTotals[page]->setText(rows.Total);
  if (rows.Selected >= 0 && rows.Selected < list->topLevelItemCount()) {
    QTreeWidgetItem* item = list->topLevelItem(rows.Selected);
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
}
