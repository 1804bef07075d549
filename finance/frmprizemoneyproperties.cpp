#include "finance/frmprizemoneyproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPushButton* PrizeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Preview and Print at the left, OK (storing first) and Cancel at the right.
QHBoxLayout* PrizeDialogButtons(QDialog& dialog, TFormBinder& binder, const TFormField& previewField,
                                const TFormField& printField, std::function<void(bool preview)> print,
                                std::function<void()> apply) {
  auto* preview = PrizeButton(&dialog, "Button5", QStringLiteral("Preview"));
  auto* printButton = PrizeButton(&dialog, "Button6", QStringLiteral("Print"));
  binder.Follow(previewField, preview);
  binder.Follow(printField, printButton);
  binder.OnClick(preview, [print] { print(true); });
  binder.OnClick(printButton, [print] { print(false); });
  auto* ok = PrizeButton(&dialog, "Button3", QStringLiteral("OK"));
  ok->setDefault(true);
  binder.OnClick(ok, [&dialog, apply] {
    apply();
    dialog.accept();
  });
  auto* cancel = PrizeButton(&dialog, "btnCancel", QStringLiteral("Cancel"));
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(preview);
  row->addWidget(printButton);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}
}  // namespace

TfrmPlayerPrizeMoneyProperties::TfrmPlayerPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui,
                                                               QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmPlayerPrizeMoneyProperties"));
  setWindowTitle(QStringLiteral("Player Prize Money Properties"));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* event = new QComboBox(this);
  event->setObjectName(QStringLiteral("cbEvent"));
  auto* position = new QComboBox(this);
  position->setObjectName(QStringLiteral("cbPosition"));
  auto* amount = new QLineEdit(this);
  amount->setObjectName(QStringLiteral("edtAmount"));
  FBinder->Bind(FForm.cbEvent, event);
  FBinder->Bind(FForm.cbPosition, position);
  FBinder->Bind(FForm.edtAmount, amount);
  FBinder->OnChange(event, [this] { FForm.EventChanged(); });
  FBinder->OnChange(position, [this] { FForm.PositionChanged(); });
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Event:"), event);
  fields->addRow(QStringLiteral("Position:"), position);
  fields->addRow(QStringLiteral("Amount:"), amount);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  // OK closes whatever Apply says: without an event nothing was stored.
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* apply = PrizeButton(this, "btnApply", QStringLiteral("Apply"));
  auto* cancel = PrizeButton(this, "btnCancel", QStringLiteral("Cancel"));
  auto* ok = PrizeButton(this, "btnOK", QStringLiteral("OK"));
  ok->setDefault(true);
  FBinder->OnClick(apply, [this] { FForm.Apply(); });
  FBinder->OnClick(ok, [this] {
    // Without an event nothing is stored; the record the opener made is removed as for Cancel.
    if (FForm.Apply())
      accept();
    else
      reject();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(apply);
  row->addWidget(cancel);
  row->addWidget(ok);
  layout->addLayout(row);
  FBinder->Refresh();
}

TfrmPlayerPrizeMoneyProperties::~TfrmPlayerPrizeMoneyProperties() = default;

void TfrmPlayerPrizeMoneyProperties::SetPlayerPrizeMoney(TPlayerPrizeMoney* record) {
  FForm.SetPlayerPrizeMoney(record);
  FBinder->Refresh();
}

TfrmPrizeMoneyProperties::TfrmPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui,
                                                   TPrizeMoneyPropertiesForm::TEditRecord edit,
                                                   TPrizeMoneyPropertiesForm::TPrintReceipt print, QWidget* parent)
    : QDialog(parent), FForm(tournament, std::move(edit), std::move(print)) {
  setObjectName(QStringLiteral("frmPrizeMoneyProperties"));
  setWindowTitle(QStringLiteral("Prize Money Properties"));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* name = new QLabel(this);
  name->setObjectName(QStringLiteral("lblName"));
  auto* events = new QLabel(this);
  events->setObjectName(QStringLiteral("lblEvents"));
  FBinder->Bind(FForm.lblName, name);
  FBinder->Bind(FForm.lblEvents, events);
  auto* autoResult = PrizeButton(this, "Button4", QStringLiteral("Auto Result"));
  FList = new QTreeWidget(this);
  FList->setObjectName(QStringLiteral("lvPrizeMoney"));
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QString(), QStringLiteral("Event"), QStringLiteral("Position"), QStringLiteral("Amount")});
  auto* add = PrizeButton(this, "btnPrizeMoneyAdd", QStringLiteral("Add"));
  auto* editButton = PrizeButton(this, "btnPrizeMoneyEdit", QStringLiteral("Edit"));
  auto* remove = PrizeButton(this, "btnPrizeMoneyDelete", QStringLiteral("Delete"));
  auto* total = new QLabel(this);
  total->setObjectName(QStringLiteral("lblTotal"));
  QFont bold = total->font();
  bold.setBold(true);
  bold.setPointSize(16);
  total->setFont(bold);
  FBinder->Bind(FForm.lblTotal, total);
  auto* paid = new QLineEdit(this);
  paid->setObjectName(QStringLiteral("edtPrizeMoneyPaid"));
  FBinder->Bind(FForm.edtPrizeMoneyPaid, paid);
  const auto run = [this](QPushButton* button, std::function<void()> handler) {
    FBinder->OnClick(button, [this, handler] {
      QTreeWidgetItem* item = FList->currentItem();
      FForm.Selected = item && item->isSelected() ? FList->indexOfTopLevelItem(item) : -1;
      handler();
      ShowList();
    });
  };
  run(add, [this] { FForm.Add(); });
  run(editButton, [this] { FForm.Edit(); });
  run(remove, [this] { FForm.Delete(); });
  run(autoResult, [this] { FForm.AutoResult(); });
  connect(FList, &QTreeWidget::itemDoubleClicked, editButton, &QPushButton::click);
  QHBoxLayout* bottom = PrizeDialogButtons(*this, *FBinder, FForm.btnPreview, FForm.btnPrint,
                                           [this](bool preview) { FForm.PrintReceipt(preview); },
                                           [this] { FForm.ApplyToPlayer(); });
  auto* top = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  names->addWidget(name);
  names->addWidget(events);
  top->addLayout(names, 1);
  top->addWidget(autoResult, 0, Qt::AlignTop);
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(editButton);
  side->addWidget(remove);
  side->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addWidget(FList, 1);
  middle->addLayout(side);
  auto* sums = new QFormLayout;
  sums->addRow(QStringLiteral("Total:"), total);
  sums->addRow(QStringLiteral("Paid:"), paid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(sums);
  layout->addLayout(bottom);
  resize(464, 485);
}

TfrmPrizeMoneyProperties::~TfrmPrizeMoneyProperties() = default;

void TfrmPrizeMoneyProperties::SetPlayer(TPlayer* player) {
  FForm.SetPlayer(player);
  ShowList();
}

void TfrmPrizeMoneyProperties::ShowList() {
  FList->clear();
  for (const TPrizeMoneyPropertiesForm::TRow& row : FForm.lvPrizeMoney) {
    auto* item = new QTreeWidgetItem(FList, {QString(), row.Event, row.Position, row.Amount});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (FForm.Selected >= 0 && FForm.Selected < FList->topLevelItemCount()) {
    FList->setCurrentItem(FList->topLevelItem(FForm.Selected));
    FList->scrollToItem(FList->currentItem());
  }
  FBinder->Refresh();
}

TfrmQORPrizeMoneyProperties::TfrmQORPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui,
                                                         std::function<QString()> hostNation,
                                                         TQORPrizeMoneyForm::TShowFlags showFlags,
                                                         TQORPrizeMoneyForm::TPrintReceipt print, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, std::move(hostNation), std::move(showFlags), std::move(print)) {
  setObjectName(QStringLiteral("frmQORPrizeMoneyProperties"));
  setWindowTitle(LoadStr(str::qorprizemoney::Caption));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* name = new QLabel(this);
  name->setObjectName(QStringLiteral("lblName"));
  auto* member = new QLabel(this);
  member->setObjectName(QStringLiteral("lblMemberID"));
  FBinder->Bind(FForm.lblName, name);
  FBinder->Bind(FForm.lblMemberID, member);
  auto* autoResult = PrizeButton(this, "Button4", QStringLiteral("Auto Result"));
  auto* flags = PrizeButton(this, "Button1", QStringLiteral("Flags && Fines"));
  auto* singles = new QComboBox(this);
  singles->setObjectName(QStringLiteral("cbSinglesRound"));
  singles->setMaxVisibleItems(20);
  auto* doubles = new QComboBox(this);
  doubles->setObjectName(QStringLiteral("cbDoublesRound"));
  FBinder->Bind(FForm.cbSinglesRound, singles);
  FBinder->Bind(FForm.cbDoublesRound, doubles);
  auto* singlesLabel = new QLabel(FForm.lblSingles.Caption, this);
  auto* doublesLabel = new QLabel(FForm.lblDoubles.Caption, this);
  FBinder->Follow(FForm.lblSingles, singlesLabel);
  FBinder->Follow(FForm.lblDoubles, doublesLabel);
  FBinder->AddRefresh([this, singlesLabel, doublesLabel] {
    const QString marked = QStringLiteral("color: red; font-weight: bold;");
    singlesLabel->setStyleSheet(FForm.SinglesMarked ? marked : QString());
    doublesLabel->setStyleSheet(FForm.DoublesMarked ? marked : QString());
  });
  auto* singlesDraws = new QLabel(this);
  auto* doublesDraws = new QLabel(this);
  FBinder->Bind(FForm.lblSinglesDraws, singlesDraws);
  FBinder->Bind(FForm.lblDoublesDraws, doublesDraws);
  FBinder->OnChange(singles, [this] { FForm.RoundChanged(); });
  FBinder->OnChange(doubles, [this] { FForm.RoundChanged(); });
  FBinder->OnClick(autoResult, [this] { FForm.AutoResult(); });
  FBinder->OnClick(flags, [this] { FForm.FlagsAndFines(); });
  FGrid = new QTableWidget(TQORPrizeMoneyForm::Rows - 1, TQORPrizeMoneyForm::Columns, this);
  FGrid->setObjectName(QStringLiteral("StringGrid1"));
  FGrid->verticalHeader()->hide();
  const int widths[] = {160, 30, 78, 78, 78};
  for (int c = 0; c < TQORPrizeMoneyForm::Columns; ++c)
    FGrid->setColumnWidth(c, widths[c]);
  for (int r = 0; r < TQORPrizeMoneyForm::Rows - 1; ++r)
    FGrid->setRowHeight(r, r == 12 || r == 13 ? 20 : 16);
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (FShowing || column != TQORPrizeMoneyForm::colInput)
      return;
    FBinder->Run([this, row] { FForm.SetEditText(row + 1, FGrid->item(row, TQORPrizeMoneyForm::colInput)->text()); });
    ShowGrid();
  });
  connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int) {
    if (FShowing || row < 0)
      return;
    const int target = TQORPrizeMoneyForm::NextSelectableRow(oldRow + 1, row + 1) - 1;
    if (target != row || column != TQORPrizeMoneyForm::colInput)
      FGrid->setCurrentCell(target, TQORPrizeMoneyForm::colInput);
  });
  FBinder->AddRefresh([this] { ShowGrid(); });
  QHBoxLayout* bottom = PrizeDialogButtons(*this, *FBinder, FForm.btnPreview, FForm.btnPrint,
                                           [this](bool preview) { FForm.PrintReceipt(preview); },
                                           [this] { FForm.ApplyToPlayer(); });
  auto* top = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  names->addWidget(name);
  names->addWidget(member);
  top->addLayout(names, 1);
  top->addWidget(autoResult, 0, Qt::AlignTop);
  top->addWidget(flags, 0, Qt::AlignTop);
  auto* rounds = new QFormLayout;
  auto* singlesRow = new QHBoxLayout;
  singlesRow->addWidget(singles);
  singlesRow->addWidget(singlesDraws);
  auto* doublesRow = new QHBoxLayout;
  doublesRow->addWidget(doubles);
  doublesRow->addWidget(doublesDraws);
  rounds->addRow(singlesLabel, singlesRow);
  rounds->addRow(doublesLabel, doublesRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(rounds);
  layout->addWidget(FGrid, 1);
  layout->addLayout(bottom);
  resize(464, 485);
}

TfrmQORPrizeMoneyProperties::~TfrmQORPrizeMoneyProperties() = default;

void TfrmQORPrizeMoneyProperties::SetPlayer(TPlayer* player) {
  FForm.SetPlayer(player);
  FBinder->Refresh();
  FGrid->setCurrentCell(5, TQORPrizeMoneyForm::colInput);
}

void TfrmQORPrizeMoneyProperties::ShowGrid() {
  FShowing = true;
  FGrid->setHorizontalHeaderLabels({QString(), QString(), FForm.Cells[0][2], FForm.Cells[0][3], FForm.Cells[0][4]});
  const bool finesRed = FForm.FinesOutstanding();
  for (int r = 1; r < TQORPrizeMoneyForm::Rows; ++r)
    for (int c = 0; c < TQORPrizeMoneyForm::Columns; ++c) {
      QTableWidgetItem* item = FGrid->item(r - 1, c);
      if (!item) {
        item = new QTableWidgetItem;
        FGrid->setItem(r - 1, c, item);
      }
      item->setText(FForm.Cells[size_t(r)][size_t(c)]);
      const bool editable = c == TQORPrizeMoneyForm::colInput && TQORPrizeMoneyForm::Selectable(r);
      item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
      item->setTextAlignment((c <= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      QColor back = palette().color(QPalette::Base);
      if (c == TQORPrizeMoneyForm::colInput && (r == 1 || r == 2))
        back = QColor(153, 255, 153);
      else if (c == TQORPrizeMoneyForm::colInput && ((r >= 4 && r <= 6) || (r >= 9 && r <= 15)))
        back = QColor(255, 255, 153);
      item->setBackground(back);
      QFont font = FGrid->font();
      font.setBold(r == 3 || r == 7 || r == 13 || r == 14 || (r == 8 && c == 0 && finesRed));
      font.setPointSize(r == 13 || r == 14 ? 10 : 8);
      item->setFont(font);
      item->setForeground(r == 8 && c == 0 && finesRed ? QBrush(Qt::red) : palette().brush(QPalette::Text));
    }
  FShowing = false;
}
