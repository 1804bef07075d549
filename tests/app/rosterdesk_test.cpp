#include "tests/app/realdesk.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/players/playerlistcolumns.h"
#include "app/players/playerspage.h"
#include "app/roster/entrycells.h"
#include "app/roster/rosterpage.h"
#include "controls/korvellistview.h"
#include "people/frmdrawfooterproperties.h"
#include "people/frmentryproperties.h"
#include "people/frminsertplayer.h"
#include "people/frmplayerproperties.h"
#include "people/frmstandings.h"
#include "storage/playerdatabase.h"
#include "tests/support/fakes.h"
#include "tests/support/files/playerdatabaserows.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

class RosterDeskTest : public TRealDeskTest {
 protected:
  // Singles with a main and a qualifying list, doubles whose second pair wants a partner.
  QString RosterFile() {
    const QString fileName = EmptyFile(QStringLiteral("roster.jx"));
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* ms = b.Event("MS");
    TStage* main = b.Stage(ms, 1);
    main->Name = QStringLiteral("Main Draw");
    TStage* qual = b.Stage(ms, 2);
    qual->Name = QStringLiteral("Qualifying");
    qual->SetDisplayOrder(1);
    TEvent* md = b.Event("MD");
    md->EventType = 2;
    TStage* doublesMain = b.Stage(md, 1);
    doublesMain->Name = QStringLiteral("Main Draw");
    const char* names[] = {"Anders", "Berg", "Claes", "Dahl", "Ek"};
    for (const char* name : names) {
      TEntry* entry = b.Entry(ms);
      entry->SetPlayer1(b.Person(name));
      entry->AddToStage(main);
    }
    TEntry* pair = b.Entry(md);
    pair->SetPlayer1(t.Players()[0]);
    pair->SetPlayer2(t.Players()[1]);
    pair->AddToStage(doublesMain);
    TEntry* wanted = b.Entry(md);
    wanted->SetPlayer1(t.Players()[2]);
    wanted->PartnerWanted = true;
    wanted->AddToStage(doublesMain);
    b.AssignIDs();
    int32_t id = 100;
    for (TPlayer* player : t.Players())
      player->SetID(++id);
    for (TStageEntry* item : t.StageEntries())
      item->SetID(++id);
    WriteTournamentRows(fileName, t);
    return fileName;
  }
  TEvent* EventNamed(const char* name) { return Program->Tournament().Events().ItemByName(QString::fromLatin1(name)); }
  TRosterPage& Roster() { return *Program->Window().RosterPage(); }
  void Save(const QString& name, const QImage& image) {
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    image.save(QStringLiteral(JX_ARTIFACTS_DIR) + u'/' + name);
  }
};

TEST_F(RosterDeskTest, TabsRowsPaintingPopupInsertAndMoveStayAfterReopening) {
  const QString file = RosterFile();
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  program.Session().ShowPage(pgRoster);
  program.Window().resize(1100, 600);

  // Doubles: one tab, rows of two lines, the pair without partner painted with its amber line.
  TEvent* md = EventNamed("MD");
  ASSERT_NE(md, nullptr);
  // The file's rows know no event type and one stage name: the model saves them.
  md->EventType = 2;
  md->Save();
  for (TStage* stage : EventNamed("MS")->Stages())
    if (stage->StageType == 2) {
      stage->Name = QStringLiteral("Qualifying");
      stage->Save();
    }
  Roster().SelectEventInTrees(md);
  ASSERT_EQ(Roster().Tabs()->count(), 1);
  EXPECT_EQ(Roster().Tabs()->tabText(0), QStringLiteral("Main Draw - 2"));
  TKorvelListview* doubles = Roster().GetActiveEntryListview();
  ASSERT_NE(doubles, nullptr);
  ASSERT_EQ(doubles->ItemCount(), 2);
  EXPECT_EQ(doubles->visualRect(doubles->model()->index(0, 0)).height(), 33);
  int32_t wantedRow = -1;
  for (int32_t row = 0; row < doubles->ItemCount(); ++row)
    if (!static_cast<TEntry*>(doubles->Item(row).Data)->Player2())
      wantedRow = row;
  ASSERT_GE(wantedRow, 0);
  QImage row(doubles->viewport()->width(), 33, QImage::Format_RGB32);
  row.fill(Qt::white);
  {
    QPainter painter(&row);
    doubles->OnDrawItem(doubles, painter, wantedRow, QRect(0, 0, row.width(), 33), false);
  }
  Save(QStringLiteral("roster-partner-row.png"), row);
  const std::vector<int32_t> ids = Roster().ListColumnIDs();
  const auto name = std::find(ids.begin(), ids.end(), 4);
  ASSERT_NE(name, ids.end());
  const int nameX = doubles->header()->sectionViewportPosition(int(name - ids.begin()));
  EXPECT_EQ(QColor(row.pixel(nameX + 2, 31)), entrymarks::Amber);
  EXPECT_EQ(QColor(row.pixel(nameX + 2, 2)), QColor(Qt::white));

  // Singles: two tabs, the main draw chosen, rows of one line.
  TEvent* ms = EventNamed("MS");
  Roster().SelectEventInTrees(ms);
  ASSERT_EQ(Roster().Tabs()->count(), 2);
  EXPECT_EQ(Roster().Tabs()->currentIndex(), 0);
  TKorvelListview* main = Roster().GetActiveEntryListview();
  ASSERT_EQ(main->ItemCount(), 5);
  EXPECT_EQ(main->visualRect(main->model()->index(0, 0)).height(), 16);
  Save(QStringLiteral("roster-page.png"), program.Window().grab().toImage());

  // The right click's popup, built for the selected row, moves it to the qualifying list.
  main->SetSelected(0);
  TEntry* moved = static_cast<TEntry*>(main->Item(0).Data);
  std::unique_ptr<QMenu> popup = Roster().BuildPopup();
  ASSERT_NE(popup, nullptr);
  QMenu* moveTo = nullptr;
  QStringList captions;
  for (QAction* action : popup->actions()) {
    captions << action->text();
    if (action->text() == QStringLiteral("Move To"))
      moveTo = action->menu();
  }
  EXPECT_TRUE(captions.contains(QStringLiteral("Main Draw Status")));
  EXPECT_TRUE(captions.contains(QStringLiteral("Insert Entry...")));
  ASSERT_NE(moveTo, nullptr);
  ASSERT_EQ(moveTo->actions().size(), 1);
  EXPECT_EQ(moveTo->actions()[0]->text(), QStringLiteral("Qualifying"));
  moveTo->actions()[0]->trigger();
  EXPECT_EQ(Roster().Tabs()->tabText(1), QStringLiteral("Qualifying - 1"));
  const int32_t movedId = moved->ID();

  // Insert through the real dialog into the main draw.
  AddPlayerDBRow(Real.PlayerDatabase(), {{"memberid", "NEW-9"}, {"name", "Newman"}, {"gender", 1}});
  Answer = [](QDialog& dialog) {
    auto& insert = dynamic_cast<TfrmInsertPlayer&>(dialog);
    insert.edtSearch->setText(QStringLiteral("new"));
    emit insert.edtSearch->textEdited(QStringLiteral("new"));
    insert.btnNext->click();
    return insert.result();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("EntryInsertEntry")));
  EXPECT_EQ(Opened, QStringList{"Insert Player"});
  EXPECT_EQ(Roster().Tabs()->tabText(0), QStringLiteral("Main Draw - 5"));

  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  TPlayer* newman = t.Players().ItemByMemberID(QStringLiteral("NEW-9"));
  ASSERT_NE(newman, nullptr);
  ASSERT_EQ(newman->Entries().Count(), 1);
  ASSERT_EQ(newman->Entries()[0]->StageEntries().Count(), 1);
  EXPECT_EQ(newman->Entries()[0]->StageEntries()[0]->Stage()->StageType, 1);
  TEntry* reread = t.Entries().ItemByID(movedId);
  ASSERT_NE(reread, nullptr);
  ASSERT_EQ(reread->StageEntries().Count(), 1);
  EXPECT_EQ(reread->StageEntries()[0]->Stage()->StageType, 2);
  CloseWindow();
}

TEST_F(RosterDeskTest, TheEntryCommandsExistWithTheirDialogs) {
  TMainProgram& program = StartWith(RosterFile());
  for (const char* name : {"EntryInsertEntry", "EntryDeleteEntry", "EntryMoveToEvent", "EntryCopyToEvent",
                           "EntryCopyQualifyingFinalists", "EntryListProperties", "EntrySignInConsolationNone",
                           "EntrySignInConsolationSignedIn", "DrawStandings", "DrawStandingsThis", "DrawFooter",
                           "EntryAutoAccept", "EntryAutoSeed"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  CloseWindow();
}

}  // namespace

namespace {

TEST_F(RosterDeskTest, LeaguesHoldTheirEventsAndColumnClicksAreRemembered) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgRoster);
  TTournament& t = program.Tournament();
  TLeague* league = t.Leagues().Add();
  league->Name = QStringLiteral("League");
  EventNamed("MD")->SetLeague(league);
  Roster().ShowEvents();
  auto* tree = program.Window().findChild<QTreeWidget*>(QStringLiteral("tvRosterEvent"));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* leagueNode = tree->topLevelItem(0);
  EXPECT_EQ(leagueNode->text(0), QStringLiteral("League"));
  ASSERT_EQ(leagueNode->childCount(), 1);
  EXPECT_TRUE(leagueNode->isExpanded());
  EXPECT_EQ(leagueNode->child(0)->text(0), QStringLiteral("MD"));
  EXPECT_TRUE(leagueNode->child(0)->toolTip(0).startsWith(QStringLiteral("MD [")));
  // Selecting the league shows no lists.
  tree->setCurrentItem(leagueNode);
  EXPECT_EQ(Roster().RosterEvent(), nullptr);
  EXPECT_EQ(Roster().Tabs()->count(), 0);

  QString caption;
  Roster().SetCaption = [&caption](const QString& text) { caption = text; };
  tree->setCurrentItem(tree->topLevelItem(1));
  ASSERT_EQ(Roster().RosterEvent(), EventNamed("MS"));
  EXPECT_EQ(caption, QStringLiteral("     Roster - Main Draw"));
  // The draws page shares the event trees but keeps its own caption.
  program.Session().ShowPage(pgDraws);
  caption.clear();
  tree->setCurrentItem(leagueNode->child(0));
  EXPECT_EQ(Roster().RosterEvent(), EventNamed("MD"));
  EXPECT_EQ(caption, QString());
  program.Session().ShowPage(pgRoster);
  tree->setCurrentItem(tree->topLevelItem(1));
  EXPECT_EQ(caption, QStringLiteral("     Roster - Main Draw"));
  TKorvelListview* main = Roster().GetActiveEntryListview();
  ASSERT_NE(main, nullptr);
  main->ColumnClick(5);
  EXPECT_EQ(Roster().SelectedStage()->LastSortColumn, 5);
  // A new list starts on the column last clicked.
  Roster().ShowEntries();
  EXPECT_EQ(Roster().GetActiveEntryListview()->SortColumn, 5);
  CloseWindow();
}

}  // namespace

namespace {

// The two draw windows of the roster issue, grabbed for review.
TEST_F(RosterDeskTest, StandingsAndFooterWindowsShowTheirDraw) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  TTournamentBuilder b(t);
  TDraw* group = b.RoundRobin(EventNamed("MS"), 4);
  group->Name = QStringLiteral("Group A");
  group->CalculateRanking();
  TfrmStandings standings(t, UI);
  standings.ShowDraw(group);
  EXPECT_EQ(standings.lvStandings->topLevelItemCount(), 4);
  Save(QStringLiteral("standings.png"), standings.grab().toImage());
  TFakeClock clock(46000.5);
  TfrmDrawFooterProperties footer(t, UI, clock, {});
  footer.SetDraw(group);
  EXPECT_FALSE(footer.edtDrawDate->dateTime().isNull());
  Save(QStringLiteral("draw-footer.png"), footer.grab().toImage());
  CloseWindow();
}

}  // namespace

namespace {

// Entries change while another page is shown; showing the roster again lists them, and the
// stage's remembered entry is selected again in the new list.
TEST_F(RosterDeskTest, ShowingTheRosterListsEntriesChangedOnAnotherPage) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  // Nothing selected yet: the page opens on the tree's first event, with its lists.
  program.Session().ShowPage(pgRoster);
  EXPECT_EQ(Roster().RosterEvent(), EventNamed("MD"));
  EXPECT_EQ(Roster().Tabs()->count(), 1);
  // Another event chosen: its draw list and its entry lists, both.
  TEvent* ms = EventNamed("MS");
  TTournamentBuilder b(program.Tournament());
  b.RoundRobin(ms, 2)->Name = QStringLiteral("Group A");
  Roster().SelectEventInTrees(ms);
  ASSERT_EQ(Roster().DrawList()->ItemCount(), 1);
  EXPECT_EQ(Roster().DrawList()->Item(0).Caption, QStringLiteral("Group A"));
  ASSERT_EQ(Roster().Tabs()->count(), 2);
  TKorvelListview* before = Roster().GetActiveEntryListview();
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(before->ItemCount(), 5);
  before->SetSelected(2);
  TEntry* remembered = static_cast<TEntry*>(before->Item(2).Data);
  TStage* main = Roster().SelectedStage();
  ASSERT_EQ(main->SelectedEntry, remembered);

  program.Session().ShowPage(pgPlayers);
  TEntry* added = b.Entry(ms);
  added->SetPlayer1(b.Person("Fors"));
  added->AddToStage(main);
  program.Session().ShowPage(pgRoster);

  EXPECT_EQ(Roster().RosterEvent(), ms);
  EXPECT_EQ(Roster().Tabs()->tabText(0), QStringLiteral("Main Draw - 6"));
  TKorvelListview* after = Roster().GetActiveEntryListview();
  ASSERT_NE(after, nullptr);
  const std::vector<TEntry*> rows = Roster().ListEntries();
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), added), rows.end());
  EXPECT_EQ(Roster().SelectedEntries(), std::vector<TEntry*>{remembered});

  // A play-off stage put in front of the shown stage, as the draw wizard does: the rebuilt
  // page stays on the stage it showed, not on the tab of the same index.
  TStage* playoff = ms->InsertStageTypeAfter(8, main);
  ASSERT_EQ(ms->Stages().IndexOf(playoff), 0);
  program.Session().View().Refresh(TViewRefresh::ShowEntries);
  ASSERT_EQ(Roster().Tabs()->count(), 3);
  EXPECT_EQ(Roster().SelectedStage(), main);
  EXPECT_EQ(Roster().Tabs()->currentIndex(), 1);
  CloseWindow();
}

}  // namespace

namespace {

// A double click's entry dialog rebuilds the lists from inside the clicked list's own event:
// the old list lives on until that event is done, the page shows the new one.
TEST_F(RosterDeskTest, TheEntryDialogOfADoubleClickRebuildsTheListsUnderTheClick) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgRoster);
  program.Window().resize(1100, 600);
  Roster().SelectEventInTrees(EventNamed("MS"));
  QPointer<TKorvelListview> clicked = Roster().GetActiveEntryListview();
  ASSERT_FALSE(clicked.isNull());
  ASSERT_EQ(clicked->ItemCount(), 5);
  clicked->SetSelected(1);
  TEntry* entry = static_cast<TEntry*>(clicked->Item(1).Data);
  Answer = [](QDialog&) { return int(QDialog::Accepted); };
  const QRect cell = clicked->visualRect(clicked->model()->index(1, 0));
  QTest::mouseDClick(clicked->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Opened, QStringList{"Entry Properties"});
  TKorvelListview* shown = Roster().GetActiveEntryListview();
  ASSERT_NE(shown, nullptr);
  ASSERT_FALSE(clicked.isNull()) << "freed under its own click";
  EXPECT_NE(shown, clicked.data());
  EXPECT_EQ(Roster().SelectedEntries(), std::vector<TEntry*>{entry});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(clicked.isNull());
  CloseWindow();
}

}  // namespace

namespace {

// Previous and Next of the entry dialog walk the roster's list the entry was opened from;
// opened from anywhere else the dialog has nothing to step through.
TEST_F(RosterDeskTest, TheEntryDialogStepsThroughTheRostersList) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgRoster);
  Roster().SelectEventInTrees(EventNamed("MS"));
  TKorvelListview* list = Roster().GetActiveEntryListview();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), 5);
  list->SetSelected(1);
  TEntry* second = static_cast<TEntry*>(list->Item(1).Data);
  TEntry* third = static_cast<TEntry*>(list->Item(2).Data);
  bool stepping = false;
  TEntry* shown = nullptr;
  Answer = [&](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmEntryProperties&>(dialog);
    stepping = d.btnNext->isVisibleTo(&d);
    if (stepping) {
      Grab(d, "entry-dialog-stepping");
      d.btnNext->click();
    }
    shown = d.Form().Entry();
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("EntryListProperties")));
  EXPECT_EQ(Opened, QStringList{"Entry Properties"});
  EXPECT_TRUE(stepping);
  EXPECT_EQ(shown, third);
  EXPECT_EQ(Roster().SelectedEntries(), std::vector<TEntry*>{third});

  // From the players page the list is not on show: no stepping.
  program.Session().ShowPage(pgPlayers);
  second->Properties();
  EXPECT_FALSE(stepping);
  EXPECT_EQ(shown, second);
  CloseWindow();
}

// Every row of the roster's lists holds a live entry.
void ExpectLiveRows(TRosterPage& roster, TTournament& t) {
  for (TKorvelListview* list : roster.EntryListviews())
    for (int32_t row = 0; row < list->ItemCount(); ++row)
      EXPECT_TRUE(t.Entries().IndexOf(static_cast<TEntry*>(list->Item(row).Data)) >= 0) << row;
}

// Hovers and double-clicks every row of the active list, as a person moving over it would.
void TouchRows(TKorvelListview& list) {
  for (int32_t row = 0; row < list.ItemCount(); ++row) {
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    QTest::mouseMove(list.viewport(), cell.center());
    QHelpEvent tip(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list.viewport(), &tip);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
  }
}

// An entry that a partner change deletes, on the player dialog's Events page or in the entry
// dialog, leaves every list of the roster before it goes, also when the dialog is cancelled
// after: hovering and double-clicking the rows finds no freed entry.
TEST_F(RosterDeskTest, AnEntryADialogDeletesLeavesTheRostersLists) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  program.Session().ShowPage(pgRoster);
  TEvent* md = EventNamed("MD");
  md->EventType = 2;
  const auto entryOf = [md](const char* lastName) -> TEntry* {
    for (TEntry* entry : md->Entries())
      if (entry->Player1() && entry->Player1()->LastName == QLatin1String(lastName))
        return entry;
    return nullptr;
  };
  TEntry* anders = entryOf("Anders");
  TEntry* claes = entryOf("Claes");
  ASSERT_TRUE(anders && claes);
  TPlayer* claesPlayer = claes->Player1();
  const int32_t claesId = claes->ID();
  Roster().SelectEventInTrees(md);
  ASSERT_EQ(Roster().ListEntries().size(), 2u);

  // On Anders's Events page Claes becomes his partner: Claes's own entry goes.
  Answer = [&](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmPlayerProperties&>(dialog);
    for (size_t row = 0; row < d.Form().Events.size(); ++row)
      if (d.Form().Events[row].Event == md)
        d.Form().SelectEvent(int32_t(row));
    EXPECT_TRUE(d.Form().Partner.SelectObject(claesPlayer));
    d.Form().PartnerChanged();
    return int(QDialog::Rejected);
  };
  Real.DoPlayerProperties(anders->Player1(), md, nullptr);
  ASSERT_EQ(anders->Player2(), claesPlayer);
  EXPECT_EQ(t.Entries().ItemByID(claesId), nullptr);
  EXPECT_EQ(Roster().ListEntries(), std::vector<TEntry*>{anders});
  ExpectLiveRows(Roster(), t);
  TouchRows(*Roster().GetActiveEntryListview());

  // Dahl enters alone; in the pair's entry dialog he becomes Anders's partner and his own
  // entry goes, while Claes gets one of his own back.
  TEntry* dahl = t.Entries().Add();
  dahl->SetEvent(md);
  for (TPlayer* player : t.Players())
    if (player->LastName == QLatin1String("Dahl"))
      dahl->SetPlayer1(player);
  dahl->Save();
  dahl->AddToStageType(1)->Save();
  Roster().SelectEventInTrees(md);
  ASSERT_EQ(Roster().ListEntries().size(), 2u);
  ASSERT_TRUE(Roster().SelectEntryRow(anders));
  TPlayer* dahlPlayer = dahl->Player1();
  const int32_t dahlId = dahl->ID();
  ASSERT_GT(dahlId, 0);
  Answer = [dahlPlayer](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmEntryProperties&>(dialog);
    EXPECT_TRUE(d.Form().Partner.SelectObject(dahlPlayer));
    d.cbPartner->setCurrentIndex(d.Form().Partner.ItemIndex);
    d.findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("EntryListProperties")));
  ASSERT_EQ(anders->Player2(), dahlPlayer);
  // By id: the entry Claes gets back may take the freed one's place in memory.
  EXPECT_EQ(t.Entries().ItemByID(dahlId), nullptr);
  ExpectLiveRows(Roster(), t);
  TouchRows(*Roster().GetActiveEntryListview());
  UI.DropUnused();
  CloseWindow();
}

// In the federation editions a player entered on the player dialog's Events page goes on to
// the edition's entry dialog.
TEST_F(RosterDeskTest, TheFederationPlayerDialogOpensTheEntryDialogOfANewEntry) {
  FContext->Edition = edRERUD;
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  TEvent* md = EventNamed("MD");
  TPlayer* dahl = nullptr;
  for (TPlayer* player : program.Tournament().Players())
    if (player->LastName == QStringLiteral("Dahl"))
      dahl = player;
  ASSERT_NE(dahl, nullptr);
  Answer = [&](QDialog& dialog) {
    if (auto* d = dynamic_cast<TfrmPlayerProperties*>(&dialog))
      for (size_t row = 0; row < d->Form().Events.size(); ++row)
        if (d->Form().Events[row].Event == md)
          d->Form().TickEvent(int32_t(row), true);
    return int(QDialog::Rejected);
  };
  Real.DoPlayerProperties(dahl, nullptr, nullptr);
  ASSERT_EQ(Opened.size(), 2);
  EXPECT_EQ(Opened[1], QStringLiteral("Entry Properties"));
  EXPECT_EQ(dahl->Entries().Count(), 2);
  UI.DropUnused();
  CloseWindow();
}

// Insert Player with a player the event already lists shows that player's row on the roster.
TEST_F(RosterDeskTest, InsertingAListedPlayerShowsHisRow) {
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgRoster);
  TEvent* ms = EventNamed("MS");
  Roster().SelectEventInTrees(ms);
  TKorvelListview* list = Roster().GetActiveEntryListview();
  list->SetSelected(4);
  TEntry* listed = static_cast<TEntry*>(list->Item(0).Data);
  Answer = [&](QDialog& dialog) {
    auto& insert = dynamic_cast<TfrmInsertPlayer&>(dialog);
    program.Session().ShowPage(pgPlayers);
    EXPECT_FALSE(insert.Form().CanEnterPlayer(listed->Player1()));
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("EntryInsertEntry")));
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(program.Session().ActivePage(), pgRoster);
  EXPECT_EQ(Roster().SelectedEntries(), std::vector<TEntry*>{listed});
  UI.Messages.clear();
  CloseWindow();
}

}  // namespace

namespace {

// In the professional edition a double-click on a player's flag cell, on the players page or
// in the roster's list, opens "Player Flags and Fines" for that player.
TEST_F(RosterDeskTest, ADoubleClickOnAFlagCellOpensThePlayersFlags) {
  FContext->Edition = edRERUD;
  TMainProgram& program = StartWith(RosterFile());
  ASSERT_TRUE(program.Session().IsOpen());
  TfrmMain& window = program.Window();
  program.Session().ShowPage(pgPlayers);
  window.Refresh(TViewRefresh::LoadPlayers);
  const std::vector<TPlayerListColumn> columns = InitPlayerColumns(
      Edition(), program.Tournament().Organization(), TPlayerListSwitches::Of(program.Tournament()));
  int32_t flags = -1;
  for (size_t c = 0; c < columns.size(); ++c)
    if (columns[c].Tag == 103)
      flags = int32_t(c);
  ASSERT_GE(flags, 0);
  QStringList dialogs;
  Answer = [&dialogs](QDialog& dialog) {
    if (dialogs.isEmpty())
      Grab(dialog, "player-flags-from-the-players-page");
    dialogs << dialog.objectName();
    return int(QDialog::Rejected);
  };
  window.PlayersPage()->DoubleClick(0, flags);
  EXPECT_EQ(dialogs, QStringList{"frmPlayerQORFlags"});
  EXPECT_EQ(Opened, QStringList{program.Tournament().PlayersList()[0]->FormatName()});

  dialogs.clear();
  program.Session().ShowPage(pgRoster);
  Roster().SelectEventInTrees(EventNamed("MS"));
  TKorvelListview* list = Roster().GetActiveEntryListview();
  ASSERT_NE(list, nullptr);
  const std::vector<int32_t> ids = Roster().ListColumnIDs();
  const auto flag = std::find(ids.begin(), ids.end(), 57);
  ASSERT_NE(flag, ids.end());
  list->SetSelected(0);
  const QRect cell = list->visualRect(list->model()->index(0, int(flag - ids.begin())));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(dialogs, QStringList{"frmPlayerQORFlags"});
  CloseWindow();
}

}  // namespace
