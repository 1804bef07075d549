#include "links/gui/frmfinishedmatches.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmFinishedMatches::TfrmFinishedMatches(TTournament& tournament, TJXLivescore& link, IUserInterface& ui,
                                         QWidget* parent)
    : QDialog(parent), FForm(tournament, link, ui) {
  using namespace str::finishedmatches;
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  FList = new QTreeWidget(this);
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({LoadStr(CourtColumn), LoadStr(DrawColumn), LoadStr(Team1Column),
                          LoadStr(Team1Column), LoadStr(Team2Column), LoadStr(Team2Column),
                          LoadStr(ScoreColumn)});
  FList->header()->setStretchLastSection(true);
  layout->addWidget(FList, 1);
  auto* buttons = new QHBoxLayout;
  auto* refresh = new QPushButton(LoadStr(str::finishedmatches::Refresh), this);
  auto* process = new QPushButton(LoadStr(str::finishedmatches::ProcessScore), this);
  auto* close = new QPushButton(LoadStr(Close), this);
  buttons->addWidget(refresh);
  buttons->addStretch(1);
  buttons->addWidget(process);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(refresh, &QPushButton::clicked, this, &TfrmFinishedMatches::Refresh);
  connect(process, &QPushButton::clicked, this, &TfrmFinishedMatches::ProcessScore);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 360);
  Refresh();
}

void TfrmFinishedMatches::Refresh() {
  FForm.Refresh();
  FList->clear();
  for (const TFinishedMatchRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(FList, {row.Court, row.Draw, row.Players[0], row.Players[1],
                                             row.Players[2], row.Players[3], row.Sets});
    item->setCheckState(0, row.Ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, row.MatchID);
  }
}

void TfrmFinishedMatches::ProcessScore() {
  for (int i = 0; i < FList->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Ticked = FList->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.ProcessScore();
  accept();
}
