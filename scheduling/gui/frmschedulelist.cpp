#include "scheduling/gui/frmschedulelist.h"

#include "controls/listpictures.h"
#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "scheduling/conflictlists.h"
#include "scheduling/gui/qrconflicts.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmScheduleList::TfrmScheduleList(TTournament& tournament, IUserInterface& ui,
                                   const TScheduleListServices& services, bool withComment, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FUI(ui), FCommands(services), FWithComment(withComment) {
  auto* bar = new QToolBar(QStringLiteral("Match"), this);
  bar->setObjectName(QStringLiteral("Match"));
  const auto addButton = [this, bar](const char* name, const char* caption, std::function<void()> run) {
    QAction* action = bar->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run] { Guarded(run); });
  };
  addButton("dxBarBtnPrint", "Print", [this] { Print(); });
  addButton("dxBarBtnShowDraw", "Show Draw", [this] {
    if (FCommands.ShowDraw(SelectedMatch()))
      accept();
  });
  addButton("dxBarBtnShowMatch", "Show Match", [this] {
    if (FCommands.ShowMatch(SelectedMatch()))
      accept();
  });
  QAction* close = bar->addAction(QStringLiteral("Close"));
  close->setObjectName(QStringLiteral("dxBarBtnClose"));
  connect(close, &QAction::triggered, this, &QDialog::reject);
  addButton("dxBarBtnMatchProperties", "Match Properties",
            [this] { FCommands.MatchProperties(SelectedMatch()); });

  lvMatch = new QTreeWidget(this);
  lvMatch->setObjectName(QStringLiteral("lvMatch"));
  lvMatch->setRootIsDecorated(false);
  lvMatch->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvMatch->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList headers{QString(), QStringLiteral("Name"), QStringLiteral("Draw"), QStringLiteral("Round"),
                      QStringLiteral("Time")};
  if (withComment)
    headers << QStringLiteral("Comment");
  lvMatch->setHeaderLabels(headers);
  const int widths[] = {40, 160, 160, 80, 130, 220};
  for (int c = 0; c < headers.size(); ++c)
    lvMatch->setColumnWidth(c, widths[c]);
  connect(lvMatch, &QTreeWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { FCommands.MatchProperties(SelectedMatch()); }); });
  lvMatch->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  FTop = new QHBoxLayout;
  FTop->setContentsMargins(6, 0, 6, 0);
  layout->addLayout(FTop);
  layout->addWidget(lvMatch, 1);
  resize(760, 460);
}

void TfrmScheduleList::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
}

void TfrmScheduleList::AddDayChoice(QBoxLayout* layout) {
  cbDay = new QComboBox(this);
  cbDay->setObjectName(QStringLiteral("cbDay"));
  for (TTournamentDay* day : FTournament.TournamentDays())
    cbDay->addItem(FormatDayDate(day->Date), QVariant::fromValue(static_cast<void*>(day)));
  cbDay->setCurrentIndex(-1);
  layout->addWidget(new QLabel(QStringLiteral("Day:"), this));
  layout->addWidget(cbDay);
  connect(cbDay, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { DayChanged(); }); });
}

TTournamentDay* TfrmScheduleList::ChosenDay() const {
  return cbDay && cbDay->currentIndex() >= 0
             ? static_cast<TTournamentDay*>(cbDay->currentData().value<void*>())
             : nullptr;
}

void TfrmScheduleList::ChooseDay(const TTournamentDay* day) {
  if (!cbDay)
    return;
  const QSignalBlocker block(cbDay);
  cbDay->setCurrentIndex(
      cbDay->findData(QVariant::fromValue(static_cast<void*>(const_cast<TTournamentDay*>(day)))));
}

QIcon TfrmScheduleList::RowIcon(TScheduleRowImage image) const {
  switch (image) {
    case TScheduleRowImage::Match:
      return listpictures::Icon(listpictures::Match);
    case TScheduleRowImage::Finished:
      return listpictures::Icon(listpictures::Finished);
    default:
      return QIcon();
  }
}

std::vector<TfrmScheduleList::TListRow> TfrmScheduleList::RowsOf(const TConflictRows& list) {
  std::vector<TListRow> rows;
  for (int32_t k = 0; k < list.Count(); ++k)
    rows.push_back({list.Row(k), list.ConflictMatches[k], list.ConflictPlayers[k]});
  return rows;
}

TMatch* TfrmScheduleList::SelectedMatch() const {
  const int index = lvMatch->currentItem() ? lvMatch->currentItem()->data(0, Qt::UserRole).toInt() : -1;
  return index >= 0 && index < int(FRows.size()) ? FRows[size_t(index)].Match : nullptr;
}

void TfrmScheduleList::Refresh() {
  FRows = Calculate();
  lvMatch->clear();
  const std::vector<int32_t> groups = Groups();
  const auto addRow = [this](QTreeWidgetItem* item, size_t index) {
    const TListRow& row = FRows[index];
    item->setText(1, row.Row.Name);
    item->setText(2, row.Row.Draw);
    item->setText(3, row.Row.Round);
    item->setText(4, row.Row.Time);
    if (FWithComment)
      item->setText(5, row.Row.Comment);
    item->setData(0, Qt::UserRole, int(index));
    if (row.Row.Image == TScheduleRowImage::Player)
      item->setIcon(0, listpictures::Icon(listpictures::PlayerPicture(row.Player ? row.Player->Gender : 0)));
    else
      item->setIcon(0, RowIcon(row.Row.Image));
  };
  if (groups.empty()) {
    for (size_t i = 0; i < FRows.size(); ++i)
      addRow(new QTreeWidgetItem(lvMatch), i);
  } else {
    lvMatch->setRootIsDecorated(true);
    for (const int32_t group : groups) {
      auto* header = new QTreeWidgetItem(lvMatch, {GroupHeader(group)});
      header->setFirstColumnSpanned(true);
      header->setData(0, Qt::UserRole, -1);
      QFont font = header->font(0);
      font.setBold(true);
      header->setFont(0, font);
      for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Group == group)
          addRow(new QTreeWidgetItem(header), i);
      header->setExpanded(true);
    }
  }
}

void TfrmScheduleList::Print() {
  std::vector<TScheduleRow> rows;
  for (const TListRow& row : FRows)
    rows.push_back(row.Row);
  FCommands.Print(std::move(rows), PrintTitle());
}

void TfrmScheduleList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first row is selected and focused.
  for (QTreeWidgetItemIterator it(lvMatch); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() >= 0) {
      lvMatch->setCurrentItem(*it);
      break;
    }
  lvMatch->setFocus();
}

bool TfrmScheduleList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvMatch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Guarded([this] {
        if (FCommands.ShowMatch(SelectedMatch()))
          accept();
      });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
