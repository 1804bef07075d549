#include "people/frmstandings.h"

#include "controls/listpictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The state pictures of a draw row: calculated, manual.
constexpr int32_t kCalculatedImage = 0;
constexpr int32_t kManualImage = 1;
}  // namespace

TfrmStandings::TfrmStandings(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui) {
  setObjectName(QStringLiteral("frmStandings"));
  setWindowTitle(QStringLiteral("Adjust Standings"));
  resize(820, 420);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto button = [this, bar](const char* name, const QString& caption, bool checkable) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(checkable);
    bar->addWidget(b);
    return b;
  };
  btnCalculate = button("btnCalculate", QStringLiteral("Calculate"), true);
  btnManual = button("btnManual", QStringLiteral("Manual"), true);
  btnMoveUp = button("btnMoveUp", QStringLiteral("Move Up"), false);
  btnMoveDown = button("btnMoveDown", QStringLiteral("Move Down"), false);
  bar->addStretch(1);
  QPushButton* close = button("btnClose", QStringLiteral("Close"), false);
  layout->addLayout(bar);
  auto* lists = new QHBoxLayout;
  lvDraw = new QTreeWidget(this);
  lvDraw->setObjectName(QStringLiteral("lvDraw"));
  lvDraw->setRootIsDecorated(false);
  lvDraw->setHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Ready")});
  lvStandings = new QTreeWidget(this);
  lvStandings->setObjectName(QStringLiteral("lvStandings"));
  lvStandings->setRootIsDecorated(false);
  lvStandings->setContextMenuPolicy(Qt::CustomContextMenu);
  QStringList captions;
  for (const TStandingsForm::TColumn& column : FForm.Columns())
    captions << column.Caption;
  lvStandings->setHeaderLabels(captions);
  for (size_t i = 0; i < FForm.Columns().size(); ++i)
    lvStandings->setColumnWidth(int(i), FForm.Columns()[i].Width);
  lists->addWidget(lvDraw, 1);
  lists->addWidget(lvStandings, 3);
  layout->addLayout(lists, 1);

  for (const TStandingsForm::TDrawRow& row : FForm.Draws()) {
    auto* item = new QTreeWidgetItem(lvDraw, {row.Name, row.Ready});
    item->setIcon(0, listpictures::Icon(row.Manual ? kManualImage : kCalculatedImage));
  }
  connect(lvDraw, &QTreeWidget::currentItemChanged, this, [this] {
    FForm.SelectDraw(lvDraw->indexOfTopLevelItem(lvDraw->currentItem()));
    ShowStandings();
  });
  connect(btnManual, &QPushButton::clicked, this, [this] {
    FForm.Manual();
    ShowStandings();
  });
  connect(btnCalculate, &QPushButton::clicked, this, [this] {
    FForm.Calculate();
    ShowStandings();
  });
  auto current = [this] { return lvStandings->indexOfTopLevelItem(lvStandings->currentItem()); };
  connect(btnMoveUp, &QPushButton::clicked, this, [this, current] { Moved(FForm.MoveUp(current())); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this, current] { Moved(FForm.MoveDown(current())); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(lvStandings, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    for (QPushButton* b : {btnMoveUp, btnMoveDown, btnCalculate, btnManual})
      connect(menu.addAction(b->text()), &QAction::triggered, b, &QPushButton::click);
    menu.exec(lvStandings->viewport()->mapToGlobal(at));
  });
  if (lvDraw->topLevelItemCount() > 0)
    lvDraw->setCurrentItem(lvDraw->topLevelItem(0));
  ShowMode();
}

void TfrmStandings::ShowDraw(const TDraw* draw) {
  for (size_t i = 0; i < FForm.Draws().size(); ++i)
    if (FForm.Draws()[i].Draw == draw) {
      lvDraw->setCurrentItem(lvDraw->topLevelItem(int(i)));
      lvDraw->scrollToItem(lvDraw->currentItem());
    }
}

void TfrmStandings::ShowStandings(int32_t selectRow) {
  lvStandings->clear();
  for (const TStandingsForm::TRow& row : FForm.Rows())
    new QTreeWidgetItem(lvStandings, QStringList{row.Caption, row.ManualRank, row.Rank} + row.Values);
  if (selectRow >= 0 && selectRow < lvStandings->topLevelItemCount())
    lvStandings->setCurrentItem(lvStandings->topLevelItem(selectRow));
  const int32_t selected = FForm.SelectedDraw();
  if (selected >= 0 && selected < lvDraw->topLevelItemCount())
    lvDraw->topLevelItem(selected)->setIcon(
        0, listpictures::Icon(FForm.Draws()[size_t(selected)].Manual ? kManualImage : kCalculatedImage));
  ShowMode();
}

void TfrmStandings::ShowMode() {
  const bool calculated = FForm.Calculated();
  btnCalculate->setChecked(calculated);
  btnManual->setChecked(!calculated);
}

void TfrmStandings::Moved(int32_t row) {
  if (row >= 0)
    ShowStandings(row);
}
