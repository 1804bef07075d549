#include "tests/app/realdesk.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/roster/entrycells.h"
#include "app/roster/rosterpage.h"
#include "controls/korvellistview.h"
#include "people/frmdrawfooterproperties.h"
#include "people/frminsertplayer.h"
#include "people/frmstandings.h"
#include "storage/playerdatabase.h"
#include "tests/support/fakes.h"
#include "tests/support/files/playerdatabaserows.h"

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QDateTimeEdit>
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
  EXPECT_EQ(Roster().GetSelectedStage()->LastSortColumn, 5);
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
  TStage* main = Roster().GetSelectedStage();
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
  EXPECT_EQ(Roster().GetSelectedStage(), main);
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
