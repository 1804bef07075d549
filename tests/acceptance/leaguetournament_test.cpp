// A table-tennis league in the general edition, run through the window: one division of four
// players from four clubs, the fixtures laid out by a template, the rounds played through the
// round-robin grid and the match dialog, the standings shown and printed, then the file
// closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "app/matchlists/matchespage.h"
#include "app/session/pages.h"
#include "controls/cellcontrolview.h"
#include "controls/drawviewset.h"
#include "controls/korveldraw.h"
#include "controls/korveltablecell.h"
#include "foundation/datetime.h"
#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/fixturetemplate.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"
#include "results/frmmatchproperties.h"
#include "storage/dm.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <map>
#include <set>
#include <vector>

namespace {

class LeagueTournamentTest : public TAcceptanceDesk {
 protected:
  // Clicks the cell of the round-robin grid in the dialog that shows the match of that
  // planning number: the player of the cell's row wins the pairing.
  void ClickGridCell(QDialog& dialog, TDraw* draw, int32_t planning) {
    auto* host = dialog.findChild<TCellControlView*>();
    ASSERT_NE(host, nullptr);
    auto* view = dynamic_cast<TKorvelDraw*>(host->Control());
    ASSERT_NE(view, nullptr);
    const TMatch* match = draw->MatchByPlanning(planning);
    ASSERT_NE(match, nullptr) << planning;
    for (int32_t r = 0; r < view->Rows(); ++r)
      for (int32_t c = 0; view->GetCell(c, r); ++c)
        if (view->GetCell(c, r)->Data == match) {
          const TRect cell = view->CellRect(c, r);
          const QPoint centre((cell.Left + cell.Right) / 2 * view->Zoom() / 100,
                              (cell.Top + cell.Bottom) / 2 * view->Zoom() / 100);
          QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, centre);
          QApplication::processEvents();
          return;
        }
    ADD_FAILURE() << "no cell shows the match " << planning;
  }
  // The standings under the grid of the draw's view on the draws page, best first, each as
  // its place and name.
  QStringList StandingsShown(TDraw* draw) {
    const auto views = Program->DrawViews().KorvelDraws(draw);
    return views.empty() ? QStringList() : StandingsOf(*views[0]);
  }
  static QStringList StandingsOf(const TKorvelDraw& view) {
    QStringList standings;
    constexpr int32_t standingsName = 6;  // the kind of item of a standings row's name
    for (int32_t r = 0; r < view.Rows(); ++r) {
      const TKorvelTableCell* name = view.GetCell(1, r);
      const TKorvelTableCell* place = view.GetCell(0, r);
      if (name && place && name->Items().Count() > 0 && name->Items().At(0)->ItemType == standingsName &&
          place->Items().Count() > 0)
        standings << place->Items().At(0)->Text.trimmed() + u' ' + name->Items().At(0)->Text;
    }
    return standings;
  }
};

TEST_F(LeagueTournamentTest, FromNewToTheStandings) {
  BeginWalkthrough(QStringLiteral("league"));
  FContext->Edition = edJX;
  TRandomSource random(20271002);
  FContext->Random = &random;
  Config.TournamentFolder = FDir.path();
  TStartupSwitches switches;
  switches.Sport = sportTableTennis;
  TMainProgram& program = StartProgram(switches);
  TTournament& t = program.Tournament();
  ASSERT_EQ(t.Sport(), sportTableTennis);
  GrabWindow(QStringLiteral("empty"));

  // New: one evening of play in one hall with four tables, one division.
  ASSERT_TRUE(NewTournament({QStringLiteral("Autumn League"),
                             {QDate(2027, 10, 6)},
                             {},
                             QStringLiteral("Sports Hall"),
                             4,
                             QStringLiteral("Table "),
                             {{"Division 1", "Men", "Singles", {}}}}));
  TEvent* division = t.Events()[0];
  GrabWindow(QStringLiteral("new"));

  // The evening's playing times, once the day is in the file, every table free all evening.
  SetPlayingTimes(QStringLiteral("19:00"), QStringLiteral("22:00"), QStringLiteral("30 minutes"),
                  QStringLiteral("Calculate from availability per table"));

  // The four clubs' first players and their entries, from a workbook.
  const QStringList clubs{"Northside", "Eastfield", "Southport", "Westbury"};
  std::vector<QStringList> rows{{"Member ID", "Name", "Firstname", "Gender", "Club", "Event"}};
  for (int i = 0; i < 4; ++i)
    rows.push_back({QStringLiteral("T%1").arg(i + 1), QStringLiteral("Player%1").arg(i + 1),
                    QStringLiteral("Tom%1").arg(i + 1), "M", clubs[i], "Division 1"});
  ImportEntries(QStringLiteral("division.xlsx"), rows);
  EXPECT_TRUE(Quiet());
  ASSERT_EQ(t.Players().Count(), 4);
  for (int i = 0; i < 4; ++i) {
    const TPlayer* player = t.Players().ItemByMemberID(QStringLiteral("T%1").arg(i + 1));
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Club(), nullptr);
    EXPECT_EQ(player->Club()->Name, clubs[i]);
  }
  EXPECT_EQ(division->Entries().Count(), 4);
  GrabWindow(QStringLiteral("players"));

  // The entries accepted, on the roster page.
  program.Session().ShowPage(pgRoster);
  AcceptEntries(QStringLiteral("Division 1"), 4);
  EXPECT_TRUE(Quiet());
  GrabWindow(QStringLiteral("roster"));

  // The division as one round robin, its lottery drawn.
  AddDraw(QStringLiteral("Division 1"), QStringLiteral("Round Robin"), QStringLiteral("wizard_page"));
  ASSERT_EQ(division->Draws().Count(), 1);
  TDraw* league = division->Draws()[0];
  ASSERT_TRUE(league->IsRoundRobin());
  EXPECT_EQ(league->DrawSize, 4);
  DrawLottery();
  EXPECT_TRUE(Quiet());
  // Each pairing by the positions of its players, and its round.
  const auto rounds = [league] {
    std::map<int32_t, int32_t> roundOf;
    for (const TMatch* match : league->Matches())
      if (match->IsMatch())
        roundOf[match->Planning()] = match->RoundNr;
    return roundOf;
  };
  // The draw's own order: 1-4 and 2-3 first, then 1-2 and 3-4, then 1-3 and 2-4.
  EXPECT_EQ(rounds(),
            (std::map<int32_t, int32_t>{{1002, 2}, {1003, 3}, {1004, 1}, {2003, 1}, {2004, 3}, {3004, 2}}));
  // The entry at each position of the group, the first row to the fourth.
  std::vector<const TEntry*> atPosition;
  for (int32_t row = 1; row <= 4; ++row) {
    const TMatch* header = league->MatchByPlanning(row * 1000);
    ASSERT_TRUE(header && header->Entry()) << row;
    atPosition.push_back(header->Entry());
  }
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("Division 1"));
  GrabWindow(QStringLiteral("drawn"));

  // The fixtures of a league of four laid out by a template of their own: 1-2 and 3-4 open
  // the season, 4 is at home to 2 and to 1 later on.
  const int fixture[6][2] = {{1, 2}, {3, 4}, {1, 3}, {4, 2}, {4, 1}, {2, 3}};
  On(QStringLiteral("frmFixtureTemplateProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QStringLiteral("League of four"));
    Child<QSpinBox>(dialog, "udDrawSize")->setValue(4);
    Child<QSpinBox>(dialog, "udstages")->setValue(1);
    if (auto* pages = dialog.findChild<QTabWidget*>())
      pages->setCurrentIndex(1);  // "Matches"
    auto* grid = Child<QTableWidget>(dialog, "Grid");
    EXPECT_EQ(grid->rowCount(), 6);
    for (int row = 0; row < 6 && row < grid->rowCount(); ++row)
      for (int team = 0; team < 2; ++team) {
        grid->setCurrentCell(row, team);
        grid->item(row, team)->setText(QString::number(fixture[row][team]));
      }
    // The rounds follow from the size: two pairings a round.
    QStringList shownRounds;
    for (int row = 0; row < grid->rowCount(); ++row)
      shownRounds << grid->item(row, 2)->text();
    EXPECT_EQ(shownRounds.join(u' '), QStringLiteral("1 1 2 2 3 3"));
    Grab(dialog, QStringLiteral("template_grid"));
    Click(dialog, "btnValidate");
    EXPECT_EQ(UI.Messages, QStringList{"Information: No errors have been found."});
    UI.Messages.clear();
    return Ok(dialog);
  });
  On(QStringLiteral("frmFixtures"), [&](QDialog& dialog) {
    Click(dialog, "btnAddFixtureTemplate");
    auto* draws = Child<QTreeWidget>(dialog, "lvDraw");
    auto* templates = Child<QTreeWidget>(dialog, "lvFixtureTemplates");
    EXPECT_EQ(draws->topLevelItemCount(), 1);
    EXPECT_EQ(templates->topLevelItemCount(), 1);
    if (templates->currentItem()) {
      EXPECT_EQ(templates->currentItem()->text(3), QStringLiteral("Yes")) << "the template validates";
    }
    Click(dialog, "btnAttach");
    EXPECT_EQ(draws->topLevelItem(0)->text(2), QStringLiteral("League of four"));
    draws->setCurrentItem(draws->topLevelItem(0));
    Click(dialog, "btnExecute");
    Grab(dialog, QStringLiteral("fixtures_executed"));
    Click(dialog, "btnClose");
    return dialog.result();
  });
  Trigger("DrawFixtures");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(Quiet());
  ASSERT_EQ(t.FixtureTemplates().Count(), 1);
  EXPECT_EQ(league->FixtureTemplate, t.FixtureTemplates()[0]);
  EXPECT_EQ(rounds(),
            (std::map<int32_t, int32_t>{{1002, 1}, {3004, 1}, {1003, 2}, {2004, 2}, {1004, 3}, {2003, 3}}));
  GrabWindow(QStringLiteral("fixtures"));

  // The evening planned automatically: the rounds follow one another in the template's order.
  PlanAllMatches(QStringLiteral("Wed 06 Oct 2027"), QStringLiteral("19:00"), [](QDialog& dialog) {
    // A league evening: three matches each, half an hour apart.
    Child<QSpinBox>(dialog, "udRestTime")->setValue(30);
    Child<QSpinBox>(dialog, "udMaxMatchesPerEvent")->setValue(3);
    Child<QSpinBox>(dialog, "udMaxSingles")->setValue(3);
  });
  std::map<int32_t, std::set<QString>> timesOfRound;  // round -> start times
  for (const TMatch* match : league->Matches())
    if (match->IsMatch()) {
      EXPECT_GT(match->PlayTime(), 0) << match->Planning();
      timesOfRound[match->RoundNr].insert(ToQDateTime(match->PlayTime()).toString(QStringLiteral("HH:mm")));
    }
  // Each round's two matches side by side at its own time, half an hour apart.
  const std::map<int32_t, std::set<QString>> plannedRounds{{1, {"19:00"}}, {2, {"19:30"}}, {3, {"20:00"}}};
  EXPECT_TRUE(timesOfRound == plannedRounds);
  for (const auto& [round, times] : timesOfRound)
    EXPECT_EQ(times.size(), 1u) << round << ": " << qPrintable(*times.begin());

  // Rounds one and two through the round-robin grid: a click on a cell gives the pairing to
  // the player of the cell's row. Position 1 beats 2, 3 beats 4; then 1 beats 3, and 2 beats 4
  // once the click given to 4 by mistake is put right.
  std::vector<int32_t> clicks;
  QStringList shownInDialog;
  On(QStringLiteral("frmRoundRobinResults"), [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Round Robin Results"));
    auto* pages = Child<QTabWidget>(dialog, "pgDraw");
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Division 1"));
    for (int32_t planning : clicks)
      ClickGridCell(dialog, league, planning);
    if (auto* host = dialog.findChild<TCellControlView*>())
      shownInDialog = StandingsOf(*dynamic_cast<TKorvelDraw*>(host->Control()));
    Grab(dialog, QStringLiteral("grid_played"));
    Click(dialog, "dxBarBtnClose");
    return dialog.result();
  });
  const auto winnerOf = [league](int32_t planning) {
    const TMatch* match = league->MatchByPlanning(planning);
    return match ? match->Winner() : -1;
  };
  clicks = {1002, 3004};
  Trigger("actDrawRoundRobinResults");
  EXPECT_TRUE(Quiet());
  EXPECT_EQ(winnerOf(1002), 1);
  EXPECT_EQ(winnerOf(3004), 1);
  clicks = {1003, 4002, 2004};
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to overwrite this result?"), true);
  Trigger("actDrawRoundRobinResults");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(Quiet());
  EXPECT_EQ(winnerOf(1003), 1);
  EXPECT_EQ(winnerOf(2004), 1);
  EXPECT_EQ(league->MatchByPlanning(2004)->Score().trimmed(), QStringLiteral("1-0 (0)"));
  // Two rounds in, the dialog's standings share the second place: 2 and 3 have a win each.
  QStringList sharedPlaces;
  for (const QString& line : shownInDialog)
    sharedPlaces << line.section(u' ', 0, 0);
  EXPECT_EQ(sharedPlaces.join(u' '), QStringLiteral("1 2 2 4")) << qPrintable(shownInDialog.join(u'|'));
  // The view is back on the draws page and shows the results there.
  TKorvelDraw* leagueView = program.DrawViews().KorvelDraws(league).front();
  bool viewShown = false;
  for (const TCellControlView* host : program.Window().findChildren<TCellControlView*>())
    viewShown = viewShown || (host->Control() == leagueView && host->isVisible());
  EXPECT_TRUE(viewShown);
  GrabWindow(QStringLiteral("two_rounds"));

  // The last round through the match dialog from the matches page: 1 beats 4 in four straight
  // games, and 3 does not turn up against 2.
  program.Session().ShowPage(pgMatches);
  TMatchesPage* matchesPage = program.Window().MatchesPage();
  ASSERT_NE(matchesPage, nullptr);
  bool walkover = false;
  On(QStringLiteral("frmMatchProperties"), [&](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmMatchProperties&>(dialog);
    if (walkover) {
      Choose(dialog, d.cbScoreStatus, QStringLiteral("w.o."));
      d.rgTeam1->click();
    } else {
      // Best of seven games; the home side, the fourth position, shows first.
      TypeScore(dialog, QStringLiteral("5 11 7 11 9 11 3 11"));
    }
    Grab(dialog, QStringLiteral("result"));
    return Ok(dialog);
  });
  for (int32_t planning : {1004, 2003}) {
    walkover = planning == 2003;
    ASSERT_TRUE(matchesPage->ShowMatch(league->MatchByPlanning(planning)));
    Trigger("MatchPropertiesLV");
    EXPECT_EQ(winnerOf(planning), 1) << planning;
  }
  EXPECT_TRUE(Quiet());
  EXPECT_EQ(league->MatchByPlanning(1004)->Score().trimmed(), QStringLiteral("4-0 (5 7 9 3)"))
      << qPrintable(league->MatchByPlanning(1004)->Score());
  EXPECT_EQ(league->MatchByPlanning(2003)->ScoreStatus(), scoreWalkover);
  GrabWindow(QStringLiteral("matches_played"));

  // The standings: the first position won all three, the second two. The third gave a
  // walkover, so its results count for nobody and it ranks last, below the fourth.
  EXPECT_TRUE(league->Ready());
  const std::vector<const TEntry*> standings{atPosition[0], atPosition[1], atPosition[3], atPosition[2]};
  ASSERT_EQ(league->RankingList().Count(), 4);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(league->RankingList()[int32_t(i)]->Entry(), standings[i]) << i;
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("Division 1"));
  QStringList expected;
  for (size_t i = 0; i < standings.size(); ++i)
    expected << QString::number(i + 1) + u' ' + standings[i]->Player1()->FormatName();
  EXPECT_EQ(StandingsShown(league).join(u'|'), expected.join(u'|'));
  GrabWindow(QStringLiteral("standings"));

  // The group with its standings printed, on a printer that prints to a file, and the round
  // robins' overview report.
  EXPECT_GT(PrintAllDraws(QStringLiteral(JX_ARTIFACTS_DIR "/league_draw.pdf")), 1000);
  EXPECT_TRUE(Quiet());
  On(QStringLiteral("frmSelectDraw"), [&](QDialog& dialog) {
    Click(dialog, "btnAll");
    return Ok(dialog);
  });
  const size_t printed = Runner.Runs.size();
  Trigger("ReportRoundRobinOverview");
  ASSERT_EQ(Runner.Runs.size(), printed + 1);
  EXPECT_EQ(KeepPrint(QStringLiteral("roundrobin_overview")), 1);

  // Closed and opened again in a second program: the overview, every result and the
  // standings as they were.
  struct TResult {
    int32_t Winner;
    QString Score;
    int32_t Status;
    int32_t Round;
    TDateTime PlayTime;
  };
  std::map<int32_t, TResult> results;  // planning -> result
  for (const TMatch* match : league->Matches())
    if (match->IsMatch())
      results[match->Planning()] = {match->Winner(), match->Score(), match->ScoreStatus(), match->RoundNr,
                                    match->PlayTime()};
  ASSERT_EQ(results.size(), 6u);
  std::vector<QString> places;  // member IDs in standings order
  for (const TEntry* entry : standings)
    places.push_back(entry->Player1()->MemberID);
  TMainProgram* reopenedProgram = Reopen(switches);
  ASSERT_NE(reopenedProgram, nullptr);
  TMainProgram& second = *reopenedProgram;
  TTournament& reopened = second.Tournament();
  EXPECT_EQ(reopened.Sport(), sportTableTennis);
  EXPECT_EQ(reopened.Players().Count(), 4);
  ASSERT_EQ(reopened.Events().Count(), 1);
  ASSERT_EQ(reopened.Events()[0]->Draws().Count(), 1);
  TDraw* again = reopened.Events()[0]->Draws()[0];
  ASSERT_EQ(reopened.FixtureTemplates().Count(), 1);
  EXPECT_EQ(again->FixtureTemplate, reopened.FixtureTemplates()[0]);
  EXPECT_EQ(reopened.FixtureTemplates()[0]->FixtureTemplateItems().Count(), 6);
  for (const auto& [planning, result] : results) {
    const TMatch* match = again->MatchByPlanning(planning);
    ASSERT_NE(match, nullptr) << planning;
    EXPECT_EQ(match->Winner(), result.Winner) << planning;
    EXPECT_EQ(match->Score(), result.Score) << planning;
    EXPECT_EQ(match->ScoreStatus(), result.Status) << planning;
    EXPECT_EQ(match->RoundNr, result.Round) << planning;
    EXPECT_EQ(match->PlayTime(), result.PlayTime) << planning;
  }
  ASSERT_EQ(again->RankingList().Count(), 4);
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(again->RankingList()[int32_t(i)]->Entry()->Player1()->MemberID, places[i]) << i;
  second.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("Division 1"));
  EXPECT_EQ(StandingsShown(again).join(u'|'), expected.join(u'|'));
  EXPECT_EQ(Child<QLabel>(second.Window(), "lblOutlookCaption")->text().trimmed(), QStringLiteral("Draws"));
  GrabWindow(QStringLiteral("reopened"));
}

}  // namespace
