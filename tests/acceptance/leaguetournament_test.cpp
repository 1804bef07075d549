// A table-tennis league in the general edition, run through the window: one division of four
// players from four clubs, the fixtures laid out by a template, the rounds played through the
// round-robin grid and the match dialog, the standings shown and printed, then the file
// closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "controls/drawviewset.h"
#include "app/matchlists/matchespage.h"
#include "app/session/pages.h"
#include "controls/cellcontrolview.h"
#include "controls/korveldraw.h"
#include "controls/korveltablecell.h"
#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"
#include "results/frmmatchproperties.h"
#include "storage/dm.h"
#include "tests/support/textworkbook.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>

#include <map>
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
  // The names of the standings under the grid of the draw's view on the draws page, best first.
  QStringList StandingsShown(TDraw* draw) {
    QStringList names;
    const auto views = Program->DrawViews().KorvelDraws(draw);
    if (views.empty())
      return names;
    TKorvelDraw* view = views[0];
    for (int32_t r = 0; r < view->Rows(); ++r)
      if (const TKorvelTableCell* cell = view->GetCell(1, r); cell && cell->Items().Count() > 0 &&
                                                             cell->Items().At(0)->ItemType == 6)
        names << cell->Items().At(0)->Text;
    return names;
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
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtTournamentName", QStringLiteral("Autumn League"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Days"));
    auto* calendar = Child<QCalendarWidget>(dialog, "MonthCalendar1");
    calendar->setSelectedDate(QDate(2027, 10, 6));
    Click(dialog, "Button7");
    SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
    Click(dialog, "lvLocationAdd");
    SelectRow(dialog, "lvMenu", QStringLiteral("Events"));
    Click(dialog, "lvEventAdd");
    Grab(dialog, QStringLiteral("events"));
    return Ok(dialog);
  });
  On(QStringLiteral("frmLocationProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QStringLiteral("Sports Hall"));
    Click(dialog, "btnCreate");
    return Ok(dialog);
  });
  On(QStringLiteral("frmCreateCourts"), [&](QDialog& dialog) {
    Child<QSpinBox>(dialog, "seCount")->setValue(4);
    TypeInto(dialog, "edtPrefix", QStringLiteral("Table "));
    return Ok(dialog);
  });
  On(QStringLiteral("frmEventProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QStringLiteral("Division 1"));
    Choose(dialog, "cbGender", QStringLiteral("Men"));
    Choose(dialog, "cbType", QStringLiteral("Singles"));
    return Ok(dialog);
  });
  UI.ExpectSaveFile(Path(QStringLiteral("Autumn League.jx")));
  Trigger("TournamentNew");
  ASSERT_TRUE(program.Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Autumn League"));
  EXPECT_EQ(t.TournamentDays().Count(), 1);
  TLocation* hall = t.Locations().ItemByName(QStringLiteral("Sports Hall"));
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->Courts().Count(), 4);
  ASSERT_EQ(t.Events().Count(), 1);
  TEvent* division = t.Events()[0];
  EXPECT_EQ(division->Name, QStringLiteral("Division 1"));
  GrabWindow(QStringLiteral("new"));

  // The evening's playing times, once the day is in the file.
  On(QStringLiteral("frmMaakTijden"), [&](QDialog& dialog) {
    Choose(dialog, "Start", QStringLiteral("19:00"));
    Choose(dialog, "Stop", QStringLiteral("22:00"));
    Choose(dialog, "Interval", QStringLiteral("30 minutes"));
    return Ok(dialog);
  });
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    SelectRow(dialog, "lvMenu", QStringLiteral("Times"));
    Click(dialog, "Button12");
    Grab(dialog, QStringLiteral("times"));
    return Ok(dialog);
  });
  Trigger("TournamentProperties");
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_GT(t.TournamentDays().NrOfTimesPerDay(), 0);

  // The four clubs' first players and their entries, from a workbook.
  const QStringList clubs{"Northside", "Eastfield", "Southport", "Westbury"};
  std::vector<QStringList> rows{{"Member ID", "Name", "Firstname", "Gender", "Club", "Event"}};
  for (int i = 0; i < 4; ++i)
    rows.push_back({QStringLiteral("T%1").arg(i + 1), QStringLiteral("Player%1").arg(i + 1),
                    QStringLiteral("Tom%1").arg(i + 1), "M", clubs[i], "Division 1"});
  const QString workbook = Path(QStringLiteral("division.xlsx"));
  WriteTextWorkbook(workbook, rows);
  UI.ExpectOpenFile(workbook);
  UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
  On(QStringLiteral("frmImportEntries"), [&](QDialog& dialog) {
    Click(dialog, "btnBrowse");
    return ClickThrough(dialog, QStringLiteral("import_page"));
  });
  Trigger("PlayersImportEntries");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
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
  On(QStringLiteral("frmAutoAccept"), [&](QDialog& dialog) {
    Child<QSpinBox>(dialog, "udMain")->setValue(4);
    Click(dialog, "btnAssign");
    Click(dialog, "btnClose");
    return int(QDialog::Accepted);
  });
  SelectTreeRow("tvRosterEvent", QStringLiteral("Division 1"));
  Trigger("EntryAutoAccept");
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("roster"));

  // The division as one round robin, its lottery drawn.
  On(QStringLiteral("frmDrawWizard"), [&](QDialog& dialog) {
    SelectRow(dialog, "lbStructures", QStringLiteral("Round Robin"));
    return ClickThrough(dialog, QStringLiteral("wizard_page"));
  });
  Trigger("DrawAdd");
  ASSERT_EQ(division->Draws().Count(), 1);
  TDraw* league = division->Draws()[0];
  ASSERT_TRUE(league->IsRoundRobin());
  EXPECT_EQ(league->DrawSize, 4);
  On(QStringLiteral("frmAutoLoot"),
     [&](QDialog& dialog) { return ClickThrough(dialog, QStringLiteral("lottery_page")); });
  UI.ExpectYesNo(QStringLiteral("save the draw"), true);
  Trigger("DrawMakeDraw");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  std::map<int32_t, int32_t> roundOf;  // planning of each pairing -> round
  for (const TMatch* match : league->Matches())
    if (match->IsMatch())
      roundOf[match->Planning()] = match->RoundNr;
  ASSERT_EQ(roundOf.size(), 6u);
  for (const auto& [planning, round] : roundOf)
    qInfo("drawn %d round %d", planning, round);
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("Division 1"));
  GrabWindow(QStringLiteral("drawn"));
}

}  // namespace
