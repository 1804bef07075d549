// A whole tennis tournament in the general edition, run through the window from New to the
// last printout, then closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "tests/support/textworkbook.h"
#include "model/kernel/tournament.h"
#include "app/session/pages.h"
#include "foundation/datetime.h"
#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/matchlists/matchlistrules.h"
#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "storage/dm.h"
#include "reports/drawprinter.h"
#include "results/frmmatchproperties.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"

#include <SQLiteCpp/Statement.h>

#include <QCalendarWidget>
#include <QFileInfo>
#include <QPrinter>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

class TennisTournamentTest : public TAcceptanceDesk {};

TEST_F(TennisTournamentTest, FromNewToTheLastPrintout) {
  BeginWalkthrough(QStringLiteral("tennis"));
  FContext->Edition = edJX;
  // The lottery's numbers are the same every run, so the plan and the results are too.
  TRandomSource random(20270514);
  FContext->Random = &random;
  Config.TournamentFolder = FDir.path();
  TMainProgram& program = StartProgram();
  TTournament& t = program.Tournament();
  GrabWindow(QStringLiteral("empty"));

  // New: the file, then the properties it ends in.
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtTournamentName", QStringLiteral("Spring Open"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Days"));
    auto* calendar = Child<QCalendarWidget>(dialog, "MonthCalendar1");
    for (int day = 0; day < 3; ++day) {
      calendar->setSelectedDate(QDate(2027, 5, 14 + day));
      Click(dialog, "Button7");
    }
    Grab(dialog, QStringLiteral("days"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
    Click(dialog, "lvLocationAdd");
    SelectRow(dialog, "lvMenu", QStringLiteral("Entry Fees"));
    TypeInto(dialog, "edtFee1", QStringLiteral("15"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Events"));
    for (int i = 0; i < 3; ++i)
      Click(dialog, "lvEventAdd");
    Grab(dialog, QStringLiteral("events"));
    return Ok(dialog);
  });
  On(QStringLiteral("frmLocationProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QStringLiteral("Riverside Park"));
    Click(dialog, "btnCreate");
    return Ok(dialog);
  });
  On(QStringLiteral("frmCreateCourts"), [&](QDialog& dialog) {
    Child<QSpinBox>(dialog, "seCount")->setValue(6);
    TypeInto(dialog, "edtPrefix", QStringLiteral("Court "));
    return Ok(dialog);
  });
  // Play from nine to six, a match every ninety minutes.
  On(QStringLiteral("frmMaakTijden"), [&](QDialog& dialog) {
    Choose(dialog, "Start", QStringLiteral("09:00"));
    Choose(dialog, "Stop", QStringLiteral("18:00"));
    Choose(dialog, "Interval", QStringLiteral("90 minutes"));
    return Ok(dialog);
  });
  // Men's singles, women's singles, men's doubles.
  struct TNewEvent {
    const char* Name;
    const char* Gender;
    const char* Type;
  };
  const TNewEvent events[] = {{"MS", "Men", "Singles"}, {"WS", "Women", "Singles"}, {"MD", "Men", "Doubles"}};
  int nextEvent = 0;
  On(QStringLiteral("frmEventProperties"), [&](QDialog& dialog) {
    const TNewEvent& e = events[nextEvent++];
    TypeInto(dialog, "edtName", QString::fromLatin1(e.Name));
    Choose(dialog, "cbGender", QString::fromLatin1(e.Gender));
    Choose(dialog, "cbType", QString::fromLatin1(e.Type));
    TypeInto(dialog, "edtFee", QStringLiteral("20"));
    SelectTab(dialog, "PageControl1", QStringLiteral("Stages"));
    Grab(dialog, QStringLiteral("event_") + QString::fromLatin1(e.Name));
    return Ok(dialog);
  });
  UI.ExpectSaveFile(Path(QStringLiteral("Spring Open.jx")));
  Trigger("TournamentNew");
  ASSERT_TRUE(program.Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("new"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Spring Open"));
  EXPECT_EQ(t.TournamentDays().Count(), 3);
  TLocation* park = t.Locations().ItemByName(QStringLiteral("Riverside Park"));
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->Courts().Count(), 6);
  ASSERT_EQ(t.Events().Count(), 3);
  EXPECT_EQ(t.Events()[2]->Name, QStringLiteral("MD"));

  // The playing times of every day, once the days are in the file.
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    SelectRow(dialog, "lvMenu", QStringLiteral("Times"));
    Click(dialog, "Button12");
    Grab(dialog, QStringLiteral("times"));
    // The courts free at each time follow from the courts of the locations.
    SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
    Choose(dialog, "cbCourtAvailability", QStringLiteral("Calculate from availability per court"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Scheduling"));
    if (!Child<QCheckBox>(dialog, "chkUseOOP")->isChecked())
      Click(dialog, "chkUseOOP");
    return Ok(dialog);
  });
  Trigger("TournamentProperties");
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_GT(t.TournamentDays().NrOfTimesPerDay(), 0);

  // The players and their entries from a workbook: 40 men and 20 women; 32 men in the singles
  // and 16 pairs of them in the doubles, 16 women in theirs.
  std::vector<QStringList> rows{{"Member ID", "Name", "Firstname", "Gender", "Event", "Partner"}};
  for (int i = 1; i <= 40; ++i) {
    const QString id = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString first = QStringLiteral("Adam%1").arg(i);
    rows.push_back({id, QStringLiteral("Mann%1").arg(i), first, "M", i <= 32 ? "MS" : "", ""});
  }
  // The doubles rows once every partner has a row of his own above.
  for (int i = 1; i <= 32; i += 2)
    rows.push_back({QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Mann%1").arg(i),
                    QStringLiteral("Adam%1").arg(i), "M", "MD", QStringLiteral("M%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
  for (int i = 1; i <= 20; ++i)
    rows.push_back({QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Frau%1").arg(i),
                    QStringLiteral("Eva%1").arg(i), "F", i <= 16 ? "WS" : "", ""});
  const QString workbook = Path(QStringLiteral("entries.xlsx"));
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
  EXPECT_EQ(t.Players().Count(), 60);
  const int32_t entries[] = {32, 16, 16};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(t.Events()[i]->Entries().Count(), entries[i]) << qPrintable(t.Events()[i]->Name);
  GrabWindow(QStringLiteral("imported"));

  // Three more players typed in.
  struct TTyped {
    const char* Last;
    const char* First;
    int Gender;  // the row of the gender list: 1 male, 2 female
  };
  const TTyped typed[] = {{"Late", "Luke", 1}, {"Later", "Lena", 2}, {"Latest", "Leo", 1}};
  int nextPlayer = 0;
  On(QStringLiteral("frmPlayerProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QString::fromLatin1(typed[nextPlayer].Last));
    TypeInto(dialog, "edtFirstName", QString::fromLatin1(typed[nextPlayer].First));
    Child<QComboBox>(dialog, "cbGender")->setCurrentIndex(typed[nextPlayer].Gender);
    ++nextPlayer;
    Grab(dialog, QStringLiteral("player"));
    return Ok(dialog);
  });
  for (int i = 0; i < 3; ++i)
    Trigger("PlayerAdd");
  EXPECT_EQ(t.Players().Count(), 63) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("players"));

  // A doubles partner replaced: Mann33 enters the doubles wanting a partner, then Mann31 takes
  // him instead of Mann32, who is left wanting one.
  TPlayer* mann31 = t.Players().ItemByMemberID(QStringLiteral("M31"));
  TPlayer* mann32 = t.Players().ItemByMemberID(QStringLiteral("M32"));
  TPlayer* mann33 = t.Players().ItemByMemberID(QStringLiteral("M33"));
  ASSERT_TRUE(mann31 && mann32 && mann33);
  program.Session().ShowPage(pgPlayers);
  std::function<void(QComboBox&)> pickPartner;
  On(QStringLiteral("frmPlayerProperties"), [&](QDialog& dialog) {
    SelectTab(dialog, "PageControl1", QStringLiteral("Events"));
    auto* events = Child<QListWidget>(dialog, "lbPlayerEvent");
    const auto md = events->findItems(QStringLiteral("MD"), Qt::MatchStartsWith);
    EXPECT_FALSE(md.isEmpty());
    if (!md.isEmpty()) {
      if (md.first()->checkState() != Qt::Checked)
        md.first()->setCheckState(Qt::Checked);
      events->setCurrentItem(md.first());
    }
    pickPartner(*Child<QComboBox>(dialog, "cbPartner"));
    Grab(dialog, QStringLiteral("partner"));
    return Ok(dialog);
  });
  const auto choose = [](const QString& text) {
    return [text](QComboBox& partner) {
      const int index = partner.findText(text, Qt::MatchContains);
      EXPECT_GE(index, 0) << qPrintable(Items(partner).join(u'|'));
      partner.setCurrentIndex(index);
    };
  };
  pickPartner = choose(QStringLiteral("<Partner Wanted>"));
  ASSERT_TRUE(program.Window().SelectPlayerRow(mann33));
  Trigger("PlayerProperties");
  pickPartner = choose(QStringLiteral("Adam33"));
  ASSERT_TRUE(program.Window().SelectPlayerRow(mann31));
  Trigger("PlayerProperties");
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  const auto doublesOf = [&t](const TPlayer* player) -> TEntry* {
    for (TEntry* entry : t.Events()[2]->Entries())
      if (entry->Player1() == player || entry->Player2() == player)
        return entry;
    return nullptr;
  };
  ASSERT_NE(doublesOf(mann31), nullptr);
  EXPECT_EQ(doublesOf(mann31), doublesOf(mann33));
  ASSERT_NE(doublesOf(mann32), nullptr);
  EXPECT_FALSE(doublesOf(mann32)->IsComplete());
  EXPECT_EQ(t.Events()[2]->Entries().Count(), 17);


  // Every event's entries accepted automatically, on the roster page.
  program.Session().ShowPage(pgRoster);
  // Every entry goes into the main draw: as many places as the event has entries.
  int acceptIndex = 0;
  On(QStringLiteral("frmAutoAccept"), [&](QDialog& dialog) {
    Child<QSpinBox>(dialog, "udMain")->setValue(entries[acceptIndex++]);
    Click(dialog, "btnAssign");
    Grab(dialog, QStringLiteral("accepted"));
    Click(dialog, "btnClose");
    return int(QDialog::Accepted);
  });
  for (const char* name : {"MS", "WS", "MD"}) {
    SelectTreeRow("tvRosterEvent", QString::fromLatin1(name));
    Trigger("EntryAutoAccept");
  }
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("roster"));

  // Women's singles in groups of four, then a knock-out of the group winners.
  On(QStringLiteral("frmDrawWizard"), [&](QDialog& dialog) {
    SelectRow(dialog, "lbStructures", QStringLiteral("Group stage with elimination play-off"));
    return ClickThrough(dialog, QStringLiteral("wizard_page"), [&dialog] {
      if (auto* groups = dialog.findChild<QSpinBox*>(QStringLiteral("spnGroups")); groups && groups->isVisible())
        groups->setValue(4);
      if (auto* size = dialog.findChild<QComboBox*>(QStringLiteral("cbGroupSize")); size && size->isVisible())
        Choose(dialog, size, QStringLiteral("4"));
      if (auto* one = dialog.findChild<QRadioButton*>(QStringLiteral("rbOnePerGroup")); one && one->isVisible())
        one->click();
      if (auto* main = dialog.findChild<QComboBox*>(QStringLiteral("cbMainSize")); main && main->isVisible())
        Choose(dialog, main, QStringLiteral("4"));
    });
  });
  SelectTreeRow("tvRosterEvent", QStringLiteral("WS"));
  Trigger("DrawAdd");
  ASSERT_EQ(t.Events()[1]->Draws().Count(), 5) << "four groups and the play-off";
  // The groups' lottery.
  On(QStringLiteral("frmAutoLoot"),
     [&](QDialog& dialog) { return ClickThrough(dialog, QStringLiteral("lottery_page")); });
  UI.ExpectYesNo(QStringLiteral("save the draw"), true);
  Trigger("DrawMakeDraw");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  int groups = 0;
  for (const TDraw* draw : t.Events()[1]->Draws()) {
    if (!draw->IsRoundRobin())
      continue;
    ++groups;
    std::set<const TEntry*> players;
    for (const TMatch* match : draw->Matches())
      for (const TEntry* entry : {match->Entry1(), match->Entry2()})
        if (entry)
          players.insert(entry);
    EXPECT_EQ(players.size(), 4u) << qPrintable(draw->Name);
  }
  EXPECT_EQ(groups, 4);

  // Seed and make all draws.
  On(QStringLiteral("frmMakeAllDraws"), [&](QDialog& dialog) {
    Click(dialog, "btnAll");
    Click(dialog, "btnGenerate");
    Grab(dialog, QStringLiteral("generated"));
    Click(dialog, "btnClose");
    return dialog.result();
  });
  Trigger("actDrawMakeAllDraws");
  EXPECT_TRUE(UI.AllUsed());
  // The women's groups were drawn already, and the window says so.
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("already have draws"))) << qPrintable(UI.Messages[0]);
  UI.Messages.clear();
  for (TEvent* event : t.Events())
    EXPECT_GT(event->Draws().Count(), 0) << qPrintable(event->Name);
  EXPECT_GT(t.Matches().Count(), 50);
  // Each draw's lottery seed, from the draw log the Log tab shows: a failing run names them.
  QStringList seeds;
  {
    SQLite::Statement query(program.DM().Connection(),
                            "SELECT description FROM [log] WHERE description LIKE '%Draw Made%'");
    while (query.executeStep()) {
      const QString text = QString::fromStdString(query.getColumn(0).getString());
      const qsizetype at = text.indexOf(QStringLiteral("Seed: "));
      if (at >= 0)
        seeds << text.mid(at, text.indexOf(u'\n', at) - at).trimmed();
    }
  }
  ASSERT_EQ(seeds.size(), 3) << "a seed for each draw";
  SCOPED_TRACE(qPrintable(QStringLiteral("lottery: ") + seeds.join(QStringLiteral("; "))));
  program.Session().ShowPage(pgDraws);
  for (const char* name : {"MS", "WS", "MD"}) {
    SelectTreeRow("tvEvent", QString::fromLatin1(name));
    GrabWindow(QStringLiteral("draw_") + QString::fromLatin1(name));
  }

  // Automatic planning over the three days.
  On(QStringLiteral("frmAutoPlan"), [&](QDialog& dialog) {
    Choose(dialog, "cbDay", QStringLiteral("Fri 14 May 2027"));
    Choose(dialog, "cbTime", QStringLiteral("09:00"));
    Choose(dialog, "cbMatches", QStringLiteral("All matches"));
    Click(dialog, "btnAll");
    return ClickThrough(dialog, QStringLiteral("autoplan_page"));
  });
  UI.ExpectYesNo(QStringLiteral("schedule matches"), true);
  Trigger("DrawScheduleTournament");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  std::map<int, int> plannedPerDay;  // day of May -> matches
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->PlayTime() > 0)
      ++plannedPerDay[ToQDate(match->PlayTime()).day()];
  // Six courts and seven times fill the first day; the later rounds wait for their players'
  // rest.
  ASSERT_EQ(plannedPerDay.size(), 3u);
  EXPECT_EQ(plannedPerDay, (std::map<int, int>{{14, 42}, {15, 22}, {16, 8}}));
  // Only the women's final finds no time left on the last day.
  std::vector<TMatch*> unplanned;
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->PlayTime() == 0)
      unplanned.push_back(match);
  ASSERT_EQ(unplanned.size(), 1u);
  EXPECT_EQ(unplanned[0]->Draw()->Event(), t.Events()[1]);
  EXPECT_EQ(unplanned[0]->Planning(), 1001);
  // The matches page lists them so.
  program.Session().ShowPage(pgMatches);
  ASSERT_NE(program.Window().MatchesPage(), nullptr);
  EXPECT_EQ(program.Window().MatchesPage()->Model(mlUnscheduled)->rowCount(), 1);
  EXPECT_EQ(program.Window().MatchesPage()->Model(mlScheduled)->rowCount(), 72);
  GrabWindow(QStringLiteral("planned"));

  // The order of play of the first day filled with its planned matches, then printed.
  program.Session().ShowPage(pgOrderOfPlay);
  GrabWindow(QStringLiteral("orderofplay"));
  // Auto Fill with the first round of each draw in the list.
  On(QStringLiteral("frmFillOOP"), [&](QDialog& dialog) { return Ok(dialog); });
  auto* oopDraws = Child<QComboBox>(program.Window(), "cbOOPDraw");
  EXPECT_EQ(Items(*oopDraws), (QStringList{"MS", "WS", "WS - Group A", "WS - Group B", "WS - Group C",
                                           "WS - Group D", "MD"}));
  for (const QString& name : Items(*oopDraws)) {
    Choose(program.Window(), "cbOOPDraw", name);
    Click(program.Window(), "btnFillOOP");
  }
  // The women's play-off holds the final without a time: Auto Fill says so.
  EXPECT_EQ(UI.Messages, QStringList{"Error: 1 matches could not be scheduled with the current settings"});
  UI.Messages.clear();
  ASSERT_GE(t.OrderOfPlays().Count(), 1);
  int filled = 0;
  for (const TOrderOfPlayItem* cell : t.OrderOfPlays()[0]->OrderOfPlayItems())
    filled += cell->Match() ? 1 : 0;
  // The day's matches of the first rounds and the groups.
  EXPECT_EQ(filled, 33);
  GrabWindow(QStringLiteral("orderofplay_filled"));
  On(QStringLiteral("frmPrintOOP"), [&](QDialog& dialog) {
    Child<QRadioButton>(dialog, "rbGrid")->click();
    return Ok(dialog);
  });
  On(QStringLiteral("frmOOPProperties"), [&](QDialog& dialog) { return Ok(dialog); });
  Trigger("OOPPrint");
  EXPECT_EQ(KeepPrint(QStringLiteral("orderofplay")), 2);

  // Every match of day one gets its result through the match dialog, picked in the matches
  // list: a walkover, a retirement, a tie-break set and straight sets for the rest.
  std::vector<TMatch*> dayOne;
  for (const TOrderOfPlayItem* cell : t.OrderOfPlays()[0]->OrderOfPlayItems())
    if (cell->Match())
      dayOne.push_back(cell->Match());
  program.Session().ShowPage(pgMatches);
  TMatchesPage* matchesPage = program.Window().MatchesPage();
  ASSERT_NE(matchesPage, nullptr);
  GrabWindow(QStringLiteral("matches"));
  int resultIndex = 0;
  On(QStringLiteral("frmMatchProperties"), [&](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmMatchProperties&>(dialog);
    switch (resultIndex++) {
      case 0:  // the second side does not turn up
        Choose(dialog, d.cbScoreStatus, QStringLiteral("w.o."));
        d.rgTeam1->click();
        break;
      case 1:  // the second side gives up in the second set
        TypeScore(dialog, QStringLiteral("6 3 2 1"));
        Choose(dialog, d.cbScoreStatus, QStringLiteral("Ret."));
        d.rgTeam1->click();
        break;
      case 2:  // the first set to a tie-break
        // After 7-6 the box moves to the set's tie-break cell by itself.
        TypeScore(dialog, QStringLiteral("7 6 5 6 4"));
        break;
      default:
        TypeScore(dialog, QStringLiteral("6 3 6 4"));
    }
    if (resultIndex <= 3)
      Grab(dialog, QStringLiteral("result"));
    return Ok(dialog);
  });
  for (TMatch* match : dayOne) {
    ASSERT_TRUE(matchesPage->ShowMatch(match));
    if (resultIndex == 1)  // the unfinished set of the retirement is confirmed
      UI.ExpectYesNo(QStringLiteral("check the score in set 2"), true);
    Trigger("MatchPropertiesLV");
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_EQ(match->Winner(), 1) << resultIndex;
  }
  ASSERT_EQ(dayOne.size(), 33u);
  EXPECT_EQ(dayOne[0]->ScoreStatus(), scoreWalkover);
  EXPECT_EQ(dayOne[1]->ScoreStatus(), scoreRetired);
  EXPECT_EQ(dayOne[1]->Score().trimmed(), QStringLiteral("6-3 2-1 Ret."));
  EXPECT_EQ(dayOne[2]->Score().trimmed(), QStringLiteral("7-6(5) 6-4"));
  EXPECT_EQ(matchesPage->Model(mlFinished)->rowCount(), 33);
  GrabWindow(QStringLiteral("matches_played"));

  // The prints of the day, each to a PDF.
  On(QStringLiteral("frmSelectPlayers"), [&](QDialog& dialog) {
    Click(dialog, "btnAll");
    return Ok(dialog);
  });
  On(QStringLiteral("frmPrintDraws"), [&](QDialog& dialog) {
    ButtonWithText(dialog, QStringLiteral("All"))->click();
    return Ok(dialog);
  });
  On(QStringLiteral("frmPrintScoreSheets"), [&](QDialog& dialog) { return Ok(dialog); });
  On(QStringLiteral("frmPrintPlayers"), [&](QDialog& dialog) {
    Click(dialog, "Button3");  // Preview
    Click(dialog, "Button5");  // Close
    return int(QDialog::Accepted);
  });
  // The draws go to the printer, here one that prints to a file (the machine has none).
  QPrinter printer;
  const QString drawsPdf = QStringLiteral(JX_ARTIFACTS_DIR "/tennis_draws.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(drawsPdf);
  SetCurrentPrinter(&printer);
  Trigger("DrawPrint");
  SetCurrentPrinter(nullptr);
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_GT(QFileInfo(drawsPdf).size(), 1000);
  for (const char* report : {"ReportPlayers", "ReportScoreSheets"}) {
    const size_t before = Runner.Runs.size();
    Trigger(report);
    EXPECT_EQ(Runner.Runs.size(), before + 1) << report;
    if (Runner.Runs.size() > before) {
      EXPECT_GT(KeepPrint(QString::fromLatin1(report)), 0) << report;
    }
  }

  // The entry list and the order of play to workbooks.
  const QString entryBook = Path(QStringLiteral("entries-out.xlsx"));
  const QString oopBook = Path(QStringLiteral("oop-out.xlsx"));
  On(QStringLiteral("frmPrintEntries"), [&](QDialog& dialog) {
    Click(dialog, "Button4");  // every event
    Click(dialog, "Button8");  // Excel
    Click(dialog, "Button3");  // Close
    return int(QDialog::Accepted);
  });
  UI.ExpectSaveFile(entryBook);
  Trigger("ReportEntries");
  program.Session().ShowPage(pgOrderOfPlay);
  UI.ExpectSaveFile(oopBook);
  Trigger("OOPExportExcel");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  for (const QString& book : {entryBook, oopBook})
    EXPECT_GT(QFileInfo(book).size(), 1000) << qPrintable(book);

  // Closed and opened again in a second program: the overview counts the same.
  const QString file = program.Session().DM().FileName();
  const QString overview = OverviewText();
  EXPECT_TRUE(overview.contains(QStringLiteral("63"))) << qPrintable(overview);
  const int32_t matches = t.Matches().Count();
  std::map<int32_t, std::pair<QString, int32_t>> results;  // match id -> score, status
  for (const TMatch* match : dayOne)
    results[match->ID()] = {match->Score(), match->ScoreStatus()};
  StopProgram();
  TMainProgram& second = StartProgram();
  second.Session().OpenFile(file, false);
  ASSERT_TRUE(second.Session().IsOpen());
  EXPECT_EQ(OverviewText(), overview);
  TTournament& reopened = second.Tournament();
  EXPECT_EQ(reopened.Players().Count(), 63);
  ASSERT_EQ(reopened.Events().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reopened.Events()[i]->Entries().Count(), entries[i] + (i == 2 ? 1 : 0)) << "Mann32 waits alone";
    EXPECT_GT(reopened.Events()[i]->Draws().Count(), 0);
  }
  EXPECT_EQ(reopened.Matches().Count(), matches);
  EXPECT_EQ(reopened.TournamentDays().Count(), 3);
  int32_t found = 0;
  for (const TMatch* match : reopened.Matches()) {
    const auto it = results.find(match->ID());
    if (it == results.end())
      continue;
    ++found;
    EXPECT_EQ(match->Winner(), 1);
    EXPECT_EQ(match->Score(), it->second.first);
    EXPECT_EQ(match->ScoreStatus(), it->second.second);
  }
  EXPECT_EQ(found, 33);
  GrabWindow(QStringLiteral("reopened"));
}

}  // namespace

// A team league run the same way (teams of five, fixtures, ties rubber by rubber, standings)
// waits for team events: the event dialog offers singles and doubles only.
