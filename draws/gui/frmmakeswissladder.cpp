#include "draws/gui/frmmakeswissladder.h"

#include "foundation/commandguard.h"
#include "model/people/entry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmMakeSwissLadder::TfrmMakeSwissLadder(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                                         QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, random, ui) {
  using namespace str::makeswissladder;
  setObjectName(QStringLiteral("frmMakeSwissLadder"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(LoadStr(Round), this));
  lblRoundValue = new QLabel(this);
  lblRoundValue->setObjectName(QStringLiteral("lblRoundValue"));
  top->addWidget(lblRoundValue);
  top->addSpacing(24);
  top->addWidget(new QLabel(LoadStr(Matches), this));
  top->addStretch();
  btnMake = new QPushButton(LoadStr(Make), this);
  btnMake->setObjectName(QStringLiteral("btnMake"));
  btnClear = new QPushButton(LoadStr(Clear), this);
  btnClear->setObjectName(QStringLiteral("btnClear"));
  top->addWidget(btnMake);
  top->addWidget(btnClear);
  layout->addLayout(top);

  auto* centre = new QHBoxLayout;
  lvEntries = new QTreeWidget(this);
  lvEntries->setObjectName(QStringLiteral("lvEntries"));
  lvEntries->setRootIsDecorated(false);
  lvEntries->setHeaderLabels({QString(), LoadStr(Name)});
  lvEntries->setColumnWidth(0, 44);
  lvEntries->setColumnWidth(1, 160);
  lvEntries->setMinimumWidth(220);
  centre->addWidget(lvEntries);
  sgMatches = new QTableWidget(0, 7, this);
  sgMatches->setObjectName(QStringLiteral("sgMatches"));
  sgMatches->setHorizontalHeaderLabels(
      {QString(), LoadStr(Number), LoadStr(Team1), LoadStr(Wins), LoadStr(Number), LoadStr(Team2), LoadStr(Wins)});
  sgMatches->verticalHeader()->setVisible(false);
  sgMatches->verticalHeader()->setDefaultSectionSize(18);
  const int widths[] = {35, 28, 150, 36, 28, 150, 36};
  for (int column = 0; column < 7; ++column)
    sgMatches->setColumnWidth(column, widths[column]);
  centre->addWidget(sgMatches, 1);
  layout->addLayout(centre, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  bottom->addWidget(btnOK);
  bottom->addWidget(btnCancel);
  layout->addLayout(bottom);

  connect(btnMake, &QPushButton::clicked, this, [this] { MakeRound(); });
  connect(btnClear, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] {
      if (FForm.ClearRound())
        ShowGrid();
    });
  });
  connect(btnOK, &QPushButton::clicked, this, &TfrmMakeSwissLadder::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmMakeSwissLadder::reject);
  resize(760, 480);
}

void TfrmMakeSwissLadder::SetDraw(TDraw* draw) {
  FForm.SetDraw(draw);
  lvEntries->clear();
  int row = 0;
  for (const TMakeSwissLadderForm::TEntryRow& entry : FForm.Entries) {
    auto* item = new QTreeWidgetItem(lvEntries, {QString::number(++row), entry.Entry->Caption(false)});
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setCheckState(0, entry.Checked ? Qt::Checked : Qt::Unchecked);
  }
  sgMatches->setRowCount(int(FForm.Rows.size()));
  for (int i = 0; i < sgMatches->rowCount(); ++i) {
    auto* number = new QTableWidgetItem(QString::number(i + 1));
    number->setFlags(Qt::ItemIsEnabled);
    sgMatches->setItem(i, 0, number);
  }
  ShowGrid();
}

void TfrmMakeSwissLadder::SetRound(int32_t round) {
  FForm.SetRound(round);
  lblRoundValue->setText(QString::number(round));
}

void TfrmMakeSwissLadder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FShown) {
    FShown = true;
    MakeRound();
  }
}

void TfrmMakeSwissLadder::TakeChecks() {
  for (int i = 0; i < lvEntries->topLevelItemCount() && i < int(FForm.Entries.size()); ++i)
    FForm.Entries[size_t(i)].Checked = lvEntries->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void TfrmMakeSwissLadder::TakeGrid() {
  for (int row = 0; row < sgMatches->rowCount() && row < int(FForm.Rows.size()); ++row)
    for (int column = 1; column <= 6; ++column) {
      const QTableWidgetItem* item = sgMatches->item(row, column);
      FForm.Rows[size_t(row)][size_t(column - 1)] = item ? item->text() : QString();
    }
}

void TfrmMakeSwissLadder::ShowGrid() {
  for (int row = 0; row < sgMatches->rowCount() && row < int(FForm.Rows.size()); ++row)
    for (int column = 1; column <= 6; ++column)
      sgMatches->setItem(row, column, new QTableWidgetItem(FForm.Rows[size_t(row)][size_t(column - 1)]));
}

void TfrmMakeSwissLadder::MakeRound() {
  FShown = true;
  TakeChecks();
  RunGuarded(FUI, [this] { FForm.MakeRound(); });
  ShowGrid();
}

void TfrmMakeSwissLadder::accept() {
  TakeGrid();
  bool saved = false;
  RunGuarded(FUI, [this, &saved] { saved = FForm.SaveRound(); });
  if (saved)
    QDialog::accept();
}
