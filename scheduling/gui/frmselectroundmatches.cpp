#include "scheduling/gui/frmselectroundmatches.h"

#include "controls/listpictures.h"
#include "foundation/programcontext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* CheckList(QWidget* parent, const char* name, const QStringList& headers) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(headers);
  return list;
}

QTreeWidgetItem* CheckItem(QTreeWidget* list, const QStringList& texts, bool checked) {
  auto* item = new QTreeWidgetItem(list, texts);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

TfrmSelectRoundMatches::TfrmSelectRoundMatches(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSelectRoundMatches"));
  setWindowTitle(LoadStr(str::selectroundmatches::Caption));
  lvDraw = CheckList(this, "lvDraw", {QStringLiteral("Draw")});
  lvMatch = CheckList(this, "lvMatch", {QStringLiteral("Draw"), QStringLiteral("Team 1"), QStringLiteral("Team 2")});
  lvMatch->headerItem()->setTextAlignment(1, Qt::AlignRight);
  connect(lvMatch, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!FFilling)
      FForm.CheckMatch(lvMatch->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
  });
  connect(lvDraw, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!FFilling)
      FForm.CheckDraw(lvDraw->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
  });
  FForm.OnChange = [this] {
    setWindowTitle(FForm.Caption);
    Fill();
  };
  auto* top = NamedButton(this, QStringLiteral("Top half"), "btnTopHalf");
  auto* bottom = NamedButton(this, QStringLiteral("Bottom half"), "btnBottomHalf");
  auto* all = NamedButton(this, QStringLiteral("All"), "btnAll");
  auto* none = NamedButton(this, QStringLiteral("None"), "btnNone");
  auto* ok = NamedButton(this, QStringLiteral("OK"), "btnOK");
  auto* cancel = NamedButton(this, QStringLiteral("Cancel"), "btnCancel");
  connect(top, &QPushButton::clicked, this, [this] { FForm.TopHalf(); });
  connect(bottom, &QPushButton::clicked, this, [this] { FForm.BottomHalf(); });
  connect(all, &QPushButton::clicked, this, [this] { FForm.CheckAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { FForm.CheckAll(false); });
  connect(ok, &QPushButton::clicked, this, [this] {
    FForm.Ok();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* lists = new QHBoxLayout;
  lists->addWidget(lvDraw, 1);
  lists->addWidget(lvMatch, 3);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {top, bottom, all, none})
    buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(640, 420);
}

void TfrmSelectRoundMatches::SetMatches(const TMatchList& AllMatches, const TMatchList& SelectedMatches) {
  lvMatch->clear();
  lvDraw->clear();
  FForm.SetMatches(AllMatches, SelectedMatches);
  lvDraw->setVisible(FForm.DrawsVisible);
}

// Check states are set in place, so that a change told by an item never deletes that item.
void TfrmSelectRoundMatches::Fill() {
  FFilling = true;
  const QSignalBlocker quietMatches(lvMatch);
  const QSignalBlocker quietDraws(lvDraw);
  if (lvMatch->topLevelItemCount() != int(FForm.Matches.size())) {
    lvMatch->clear();
    for (const auto& row : FForm.Matches) {
      QTreeWidgetItem* item = CheckItem(lvMatch, {row.Draw, row.Team1, row.Team2}, row.Checked);
      item->setTextAlignment(1, Qt::AlignRight);
      item->setIcon(0, listpictures::Icon(listpictures::Match));
    }
  }
  if (lvDraw->topLevelItemCount() != int(FForm.Draws.size())) {
    lvDraw->clear();
    for (const auto& row : FForm.Draws)
      CheckItem(lvDraw, {row.Name}, row.Checked)->setIcon(0, listpictures::Icon(listpictures::Draw));
  }
  for (int i = 0; i < lvMatch->topLevelItemCount(); ++i)
    lvMatch->topLevelItem(i)->setCheckState(0, FForm.Matches[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  for (int i = 0; i < lvDraw->topLevelItemCount(); ++i)
    lvDraw->topLevelItem(i)->setCheckState(0, FForm.Draws[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  FFilling = false;
}

TfrmSelectCourts::TfrmSelectCourts(TTournament& tournament, QWidget* parent) : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmSelectCourts"));
  setWindowTitle(FForm.Caption);
  lvCourts = CheckList(this, "lvCourts", {Program().CourtTerm});
  auto* ok = NamedButton(this, QStringLiteral("OK"), "btnOK");
  auto* cancel = NamedButton(this, QStringLiteral("Cancel"), "btnCancel");
  connect(ok, &QPushButton::clicked, this, [this] { TakeChecks(); });
  connect(lvCourts, &QTreeWidget::itemDoubleClicked, this, [this] { TakeChecks(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvCourts, 1);
  layout->addLayout(buttons);
  resize(320, 420);
}

void TfrmSelectCourts::Fill() {
  FForm.Show();
  lvCourts->clear();
  for (const auto& row : FForm.Rows)
    CheckItem(lvCourts, {row.Name}, row.Checked)->setIcon(0, listpictures::Icon(listpictures::Court));
}

void TfrmSelectCourts::TakeChecks() {
  for (int i = 0; i < lvCourts->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Checked = lvCourts->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.Ok();
  accept();
}
