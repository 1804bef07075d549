#include "scheduling/gui/frmmatchpriorities.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmMatchPriorities::TfrmMatchPriorities(TTournament& tournament, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmMatchPriorities"));
  setWindowTitle(LoadStr(str::matchpriorities::Caption));
  FMatches = new QTreeWidget(this);
  FMatches->setObjectName(QStringLiteral("lvMatch"));
  FMatches->setRootIsDecorated(false);
  FMatches->setHeaderLabels({QString(), QStringLiteral("Draw"), QStringLiteral("Round"), QStringLiteral("Team1"),
                             QStringLiteral("Team2"), QStringLiteral("Matches"), QStringLiteral("Not Available%"),
                             QStringLiteral("Priority")});
  FPlayers = new QTreeWidget(this);
  FPlayers->setObjectName(QStringLiteral("lvPlayer"));
  FPlayers->setRootIsDecorated(false);
  FPlayers->setHeaderLabels({QStringLiteral("Player"), QStringLiteral("Active Events"), QStringLiteral("Matches"),
                             QStringLiteral("Not Available%")});
  connect(FMatches, &QTreeWidget::currentItemChanged, this, [this] {
    FForm.Select(FMatches->indexOfTopLevelItem(FMatches->currentItem()));
    RefreshPlayers();
  });
  connect(FMatches, &QTreeWidget::itemDoubleClicked, this, [this] {
    FForm.PlanSelected();
    RefreshMatches();
  });
  auto* bar = new QHBoxLayout;
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"Plan Match",
       [this] {
         FForm.PlanSelected();
         RefreshMatches();
       }},
      {"Show Draw", [this] { Show(ShowMatchInDraw); }},
      {"Show Match", [this] { Show(ShowMatch); }},
      {"Print", [] {}},
      {"Close", [this] { reject(); }},
  };
  for (const auto& [caption, run] : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, run);
    bar->addWidget(button);
  }
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(FMatches, 2);
  layout->addWidget(FPlayers, 1);
  resize(820, 560);
}

void TfrmMatchPriorities::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FForm.Fill();
  RefreshMatches();
}

void TfrmMatchPriorities::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Show(ShowMatch);
    return;
  }
  if (event->key() == Qt::Key_F7) {
    FForm.PlanSelected();
    RefreshMatches();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmMatchPriorities::Show(const std::function<void(TMatch*)>& show) {
  TMatch* match = FForm.SelectedMatch();
  if (!match)
    return;
  if (show)
    show(match);
  accept();
}

void TfrmMatchPriorities::RefreshMatches() {
  const QSignalBlocker blocker(FMatches);
  FMatches->clear();
  for (const TMatchPrioritiesForm::TMatchRow& row : FForm.Rows)
    new QTreeWidgetItem(FMatches, {QString(), row.Draw, row.Round, row.Team1, row.Team2, QString::number(row.Matches),
                                   QString::number(row.NotAvailable), QString::number(row.Priority)});
  if (FForm.Selected >= 0)
    FMatches->setCurrentItem(FMatches->topLevelItem(FForm.Selected));
  RefreshPlayers();
}

void TfrmMatchPriorities::RefreshPlayers() {
  FPlayers->clear();
  for (const TMatchPrioritiesForm::TPlayerRow& row : FForm.Players)
    new QTreeWidgetItem(FPlayers, {row.Name, row.ActiveEvents, QString::number(row.Matches),
                                   QString::number(row.NotAvailable)});
}
