// A whole tennis tournament in the general edition, run through the window from New to the
// last printout, then closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/matchlists/matchlistrules.h"
#include "app/session/onlineuploadqueue.h"
#include "app/session/pages.h"
#include "foundation/datetime.h"
#include "foundation/randomsource.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "online/jxsynctools.h"
#include "reports/reportpdf.h"
#include "results/frmmatchproperties.h"
#include "storage/dm.h"

#include <SQLiteCpp/Statement.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

class TennisTournamentTest : public TAcceptanceDesk {};

// The line of the draw the entry stands on; 0 for none.
int32_t LineOf(const TDraw& draw, const TEntry* entry) {
  for (int32_t line = 1; line <= draw.DrawSize; ++line)
    if (const TMatch* position = draw.EntryMatchByLineNr(line);
        entry && position && position->Entry() == entry)
      return line;
  return 0;
}

// The part of its draw a match belongs to: 0 the main bracket, 1 the consolation.
int32_t DrawPart(const TMatch& match) {
  return match.Planning() / 100000;
}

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

  // New: the file, then the properties it ends in: three days, one park of six courts, a fee,
  // men's singles, women's singles and men's doubles.
  ASSERT_TRUE(NewTournament(
      {QStringLiteral("Spring Open"),
       {QDate(2027, 5, 14), QDate(2027, 5, 15), QDate(2027, 5, 16)},
       QStringLiteral("15"),
       QStringLiteral("Riverside Park"),
       6,
       QStringLiteral("Court "),
       {{"MS", "Men", "Singles", "20"}, {"WS", "Women", "Singles", "20"}, {"MD", "Men", "Doubles", "20"}}}));
  GrabWindow(QStringLiteral("new"));

  // The playing times of every day, once the days are in the file: from nine to six, a match
  // every ninety minutes, planned into the order of play.
  SetPlayingTimes(QStringLiteral("09:00"), QStringLiteral("18:00"), QStringLiteral("90 minutes"),
                  QStringLiteral("Calculate from availability per court"), [](QDialog& dialog) {
                    SelectRow(dialog, "lvMenu", QStringLiteral("Scheduling"));
                    if (!Child<QCheckBox>(dialog, "chkUseOOP")->isChecked())
                      Click(dialog, "chkUseOOP");
                  });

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
                    QStringLiteral("Adam%1").arg(i), "M", "MD",
                    QStringLiteral("M%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
  for (int i = 1; i <= 20; ++i)
    rows.push_back({QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Frau%1").arg(i),
                    QStringLiteral("Eva%1").arg(i), "F", i <= 16 ? "WS" : "", ""});
  ImportEntries(QStringLiteral("entries.xlsx"), rows);
  EXPECT_TRUE(Quiet());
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
  EXPECT_TRUE(Quiet());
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
  for (int i = 0; i < 3; ++i)
    AcceptEntries(t.Events()[i]->Name, entries[i]);
  EXPECT_TRUE(Quiet());
  GrabWindow(QStringLiteral("roster"));

  // Men's singles: a knock-out of 32 lines whose first-round losers play on in a consolation.
  AddDraw(QStringLiteral("MS"), QStringLiteral("Elimination"), QStringLiteral("wizard_ms_page"),
          [](QDialog& dialog) {
            if (auto* main = Shown<QComboBox>(dialog, "cbMainSize"))
              Choose(dialog, main, QStringLiteral("32"));
            if (auto* first = Shown<QRadioButton>(dialog, "rbConsFirstRound"))
              first->click();
          });
  EXPECT_TRUE(Quiet());
  ASSERT_EQ(t.Events()[0]->Draws().Count(), 1);
  const TDraw* ms = t.Events()[0]->Draws()[0];
  EXPECT_EQ(ms->DrawSize, 32);
  EXPECT_EQ(ms->Consolation, consolationFirstRound);
  DrawLottery(QStringLiteral("lottery_ms_page"));
  EXPECT_TRUE(Quiet());

  // Women's singles in groups of four, then a knock-out of the group winners.
  AddDraw(QStringLiteral("WS"), QStringLiteral("Group stage with elimination play-off"),
          QStringLiteral("wizard_page"), [](QDialog& dialog) {
            if (auto* groups = Shown<QSpinBox>(dialog, "spnGroups"))
              groups->setValue(4);
            if (auto* size = Shown<QComboBox>(dialog, "cbGroupSize"))
              Choose(dialog, size, QStringLiteral("4"));
            if (auto* one = Shown<QRadioButton>(dialog, "rbOnePerGroup"))
              one->click();
            if (auto* main = Shown<QComboBox>(dialog, "cbMainSize"))
              Choose(dialog, main, QStringLiteral("4"));
          });
  ASSERT_EQ(t.Events()[1]->Draws().Count(), 5) << "four groups and the play-off";
  // The groups' lottery.
  DrawLottery();
  EXPECT_TRUE(Quiet());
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
  PlanAllMatches(QStringLiteral("Fri 14 May 2027"), QStringLiteral("09:00"));
  std::map<int, int> plannedPerDay;  // day of May -> matches
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->PlayTime() > 0)
      ++plannedPerDay[ToQDate(match->PlayTime()).day()];
  // Six courts and seven times hold the men's singles and its consolation up to their second
  // rounds and the groups' first matches on the first day; the later rounds wait for their
  // players' rest.
  ASSERT_EQ(plannedPerDay.size(), 3u);
  EXPECT_EQ(plannedPerDay, (std::map<int, int>{{14, 40}, {15, 36}, {16, 11}}));
  // Only the doubles final finds no time left on the last day.
  std::vector<TMatch*> unplanned;
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->PlayTime() == 0)
      unplanned.push_back(match);
  ASSERT_EQ(unplanned.size(), 1u);
  EXPECT_EQ(unplanned[0]->Draw()->Event(), t.Events()[2]);
  EXPECT_EQ(unplanned[0]->Planning(), 1001);
  // The matches page lists them so.
  program.Session().ShowPage(pgMatches);
  ASSERT_NE(program.Window().MatchesPage(), nullptr);
  EXPECT_EQ(program.Window().MatchesPage()->Model(mlUnscheduled)->rowCount(), 1);
  EXPECT_EQ(program.Window().MatchesPage()->Model(mlScheduled)->rowCount(), 87);
  GrabWindow(QStringLiteral("planned"));
  // Automatic planning gives times, not courts: the Court column stays empty, and the first
  // day's court schedule prints no match under a court's heading.
  {
    const QAbstractItemModel* scheduled = program.Window().MatchesPage()->Model(mlScheduled);
    int courtColumn = -1;
    for (int c = 0; c < scheduled->columnCount(); ++c)
      if (scheduled->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Court"))
        courtColumn = c;
    ASSERT_GE(courtColumn, 0);
    for (int row = 0; row < scheduled->rowCount(); ++row)
      EXPECT_TRUE(scheduled->index(row, courtColumn).data().toString().isEmpty()) << row;
  }
  On(QStringLiteral("frmCourtSchedule"), [&](QDialog& dialog) {
    Child<QListWidget>(dialog, "lvDay")->item(0)->setCheckState(Qt::Checked);
    Child<QSpinBox>(dialog, "udRoundsPerPage")->setValue(6);
    return Ok(dialog);
  });
  Trigger("ReportCourtSchedule");
  const int schedulePages = KeepPrint(QStringLiteral("courtschedule"));
  // Six courts and six matches at the fullest time: six columns more, three bands of four
  // columns at five a page; seven times at six a page: two bands of four rows.
  EXPECT_EQ(schedulePages, 6);
  for (const TDisplayPage& page : Runner.Runs.back().List.Pages) {
    std::vector<QRect> courtHeadings, cells;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text &&
          QRegularExpression(QStringLiteral("^Court \\d+$")).match(item.TextValue).hasMatch())
        courtHeadings.push_back(item.Box);
      else if (item.Kind == TDisplayItem::Text && item.TextValue == QStringLiteral("vs."))
        cells.push_back(item.Box);
    for (const QRect& heading : courtHeadings)
      for (const QRect& cell : cells)
        EXPECT_FALSE(cell.left() < heading.right() && heading.left() < cell.right())
            << "a match without a court under a court's heading";
  }

  // The order of play of the first day filled with its planned matches, then printed.
  program.Session().ShowPage(pgOrderOfPlay);
  GrabWindow(QStringLiteral("orderofplay"));
  // Auto Fill with the first round of each draw in the list.
  On(QStringLiteral("frmFillOOP"), [&](QDialog& dialog) { return Ok(dialog); });
  auto* oopDraws = Child<QComboBox>(program.Window(), "cbOOPDraw");
  EXPECT_EQ(Items(*oopDraws), (QStringList{"MS", "MS Consolation", "WS", "WS - Group A", "WS - Group B",
                                           "WS - Group C", "WS - Group D", "MD"}));
  std::map<QString, QStringList> fillMessages;  // draw -> what Auto Fill said
  for (const QString& name : Items(*oopDraws)) {
    Choose(program.Window(), "cbOOPDraw", name);
    Click(program.Window(), "btnFillOOP");
    if (!UI.Messages.isEmpty())
      fillMessages[name] = UI.Messages;
    UI.Messages.clear();
  }
  // The doubles' first round and two matches of group D are planned for the second day: Auto
  // Fill says so.
  const auto notScheduled = [](int n) {
    return QStringList{
        QStringLiteral("Error: %1 matches could not be scheduled with the current settings").arg(n)};
  };
  EXPECT_EQ(fillMessages,
            (std::map<QString, QStringList>{{"MD", notScheduled(8)}, {"WS - Group D", notScheduled(2)}}));
  ASSERT_GE(t.OrderOfPlays().Count(), 1);
  int filled = 0;
  for (const TOrderOfPlayItem* cell : t.OrderOfPlays()[0]->OrderOfPlayItems())
    filled += cell->Match() ? 1 : 0;
  // The first rounds of the men's singles and its consolation, and the groups' first matches.
  EXPECT_EQ(filled, 32);
  GrabWindow(QStringLiteral("orderofplay_filled"));
  EXPECT_EQ(PrintOrderOfPlay(), 2);

  // Every match of day one gets its result through the match dialog: the knock-out matches
  // picked in the matches list, the group matches double-clicked on their group's sheet.
  std::vector<TMatch*> knockOut;
  std::vector<TMatch*> groupMatches;
  std::vector<TMatch*> waiting;
  for (const TOrderOfPlayItem* cell : t.OrderOfPlays()[0]->OrderOfPlayItems())
    if (TMatch* match = cell->Match())
      (match->Draw()->IsRoundRobin()             ? groupMatches
       : match->Draw()->Event() == t.Events()[1] ? waiting
                                                 : knockOut)
          .push_back(match);
  // Auto Fill put the play-off's semi-finals on the first day too; their players come from the
  // groups, so they wait.
  ASSERT_EQ(waiting.size(), 2u);
  for (const TMatch* match : waiting) {
    EXPECT_EQ(match->Entry1(), nullptr);
    EXPECT_EQ(match->Entry2(), nullptr);
  }
  ASSERT_EQ(knockOut.size(), 24u);
  ASSERT_EQ(groupMatches.size(), 6u);
  // The consolation's matches wait for the first round's losers.
  std::stable_sort(knockOut.begin(), knockOut.end(),
                   [](const TMatch* a, const TMatch* b) { return DrawPart(*a) < DrawPart(*b); });
  // A walkover, a retirement, a tie-break set and straight sets for the rest. The losers by
  // walkover and retirement stay out of the consolation: their first consolation match is a
  // double bye, with nothing to play.
  const std::vector<int32_t> byes = EnterDayResults(knockOut);
  TMatchesPage* matchesPage = program.Window().MatchesPage();
  ASSERT_NE(matchesPage, nullptr);
  EXPECT_EQ(byes, std::vector<int32_t>{104001});
  // A semi-final of the play-off cannot be won before its players are known.
  EnterResult = [](TfrmMatchProperties& d) { TypeScore(d, QStringLiteral("6 3 6 4")); };
  ASSERT_TRUE(matchesPage->ShowMatch(waiting[0]));
  Trigger("MatchPropertiesLV");
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: The players of this match are not known yet: it cannot have a winner."});
  UI.Messages.clear();
  EXPECT_EQ(waiting[0]->Winner(), 0);
  EXPECT_EQ(knockOut[0]->ScoreStatus(), scoreWalkover);
  EXPECT_EQ(knockOut[1]->ScoreStatus(), scoreRetired);
  EXPECT_EQ(knockOut[1]->Score().trimmed(), QStringLiteral("6-3 2-1 Ret."));
  EXPECT_EQ(knockOut[2]->Score().trimmed(), QStringLiteral("7-6(5) 6-4"));
  EXPECT_EQ(matchesPage->Model(mlFinished)->rowCount(), 23);
  // Online, as a publication leaves the tournament, a score corrected with the same winner,
  // status and court goes to the upload queue.
  OnlineState().OnlineLinkCode = QStringLiteral("SPRING-OPEN");
  t.AutoUploadResults = true;
  t.SetNumDrawsChanged(0);
  program.Upload().ClearCache();
  const int32_t winner = knockOut[2]->Winner();
  EnterResult = [](TfrmMatchProperties& d) { TypeScore(d, QStringLiteral("7 6 5 6 3")); };
  ASSERT_TRUE(matchesPage->ShowMatch(knockOut[2]));
  Trigger("MatchPropertiesLV");
  EXPECT_EQ(knockOut[2]->Score().trimmed(), QStringLiteral("7-6(5) 6-3"));
  EXPECT_EQ(knockOut[2]->Winner(), winner);
  // The match goes with its twin position, which the platform shows with it.
  EXPECT_EQ(program.Upload().Thread().QueuedCounts()[2], knockOut[2]->ReverseMatch() ? 2 : 1);
  t.AutoUploadResults = false;
  OnlineState() = {};
  program.Upload().ClearCache();
  GrabWindow(QStringLiteral("matches_played"));

  // The group matches from the groups' sheets on the draws page: a double click on a result
  // cell opens the match dialog. The upper line wins every match, so each group ends in the
  // order of its lines.
  const auto playInGroup = [&](TMatch* match) {
    const TDraw& group = *match->Draw();
    const bool upper = LineOf(group, match->Entry1()) < LineOf(group, match->Entry2());
    EnterResult = [upper](TfrmMatchProperties& d) {
      TypeScore(d, upper ? QStringLiteral("6 3 6 4") : QStringLiteral("3 6 4 6"));
    };
    SelectTab(program.Window(), "pgDraw", group.Name);
    // The group's last result finishes it: its places go on to the play-off.
    const auto open = std::count_if(group.Matches().begin(), group.Matches().end(),
                                    [](const TMatch* m) { return m->IsMatch() && m->Winner() == 0; });
    if (open == 1)
      UI.ExpectYesNo(QStringLiteral("Would you like to forward them?"), true);
    EXPECT_TRUE(DoubleClickMatch(*match)) << qPrintable(group.Name);
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_EQ(match->Winner(), upper ? 1 : 2) << qPrintable(group.Name) << ' ' << match->Planning();
  };
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("WS"));
  for (TMatch* match : groupMatches)
    playInGroup(match);
  GrabWindow(QStringLiteral("group_day_one"));
  EXPECT_EQ(matchesPage->Model(mlFinished)->rowCount(), 29);

  // The prints of the day, each to a PDF.
  On(QStringLiteral("frmSelectPlayers"), [&](QDialog& dialog) {
    Click(dialog, "btnAll");
    return Ok(dialog);
  });
  // No day of the tournament is today: the desk picks the first.
  On(QStringLiteral("frmPrintScoreSheets"), [&](QDialog& dialog) {
    Child<QListWidget>(dialog, "lvDay")->setCurrentRow(0);
    return Ok(dialog);
  });
  On(QStringLiteral("frmPrintPlayers"), [&](QDialog& dialog) {
    Click(dialog, "Button3");  // Preview
    Click(dialog, "Button5");  // Close
    return int(QDialog::Accepted);
  });
  // The draws to the printer: the knock-outs, printed in sections, to the file; the groups,
  // printed scaled a job each, kept apart.
  TDisplayList groupSheets;
  EXPECT_GT(PrintAllDraws(QStringLiteral(JX_ARTIFACTS_DIR "/tennis_draws.pdf"), &groupSheets), 1000);
  EXPECT_EQ(groupSheets.PageCount(), 4);
  SaveDisplayListPdf(groupSheets, QStringLiteral(JX_ARTIFACTS_DIR "/tennis_draws_groups.pdf"));
  EXPECT_TRUE(Quiet());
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
  EXPECT_TRUE(Quiet());
  for (const QString& book : {entryBook, oopBook})
    EXPECT_GT(QFileInfo(book).size(), 1000) << qPrintable(book);

  // The second and third days: the rest of the groups through their sheets, then the women's
  // play-off to its final through its sheet.
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("WS"));
  TEvent& ws = *t.Events()[1];
  for (TDraw* draw : ws.Draws())
    if (draw->IsRoundRobin())
      for (TMatch* match : draw->Matches())
        if (match->IsMatch() && match->Winner() == 0)
          playInGroup(match);
  // Group A from its first cell, with its standings.
  SelectTab(program.Window(), "pgDraw", QStringLiteral("Group A"));
  QTest::keyClick(Child<QTabWidget>(program.Window(), "pgDraw")->currentWidget(), Qt::Key_Home);
  GrabWindow(QStringLiteral("group_played"));
  // The sheet's standings, below its four lines: the lines' players in their order.
  const QStringList groupAStandings = SheetColumn(1, 6, 9);
  // Every group ends in the order of its lines, and its winner stands in the play-off.
  const auto standingsOf = [](const TEvent& event) {
    std::map<QString, std::vector<int32_t>> places;  // group -> the place of each line
    for (const TDraw* draw : event.Draws())
      if (draw->IsRoundRobin())
        for (int32_t line = 1; line <= draw->DrawSize; ++line) {
          const TMatch* position = draw->EntryMatchByLineNr(line);
          places[draw->Name].push_back(position && position->EntryStats() ? position->EntryStats()->Ranking()
                                                                          : 0);
        }
    return places;
  };
  const auto playOffOf = [](const TEvent& event) -> TDraw* {
    for (TDraw* draw : event.Draws())
      if (!draw->IsRoundRobin())
        return draw;
    return nullptr;
  };
  // The entries of the play-off's lines, by ID.
  const auto linesOf = [](const TDraw& draw) {
    std::vector<int32_t> ids;
    for (int32_t line = 1; line <= draw.DrawSize; ++line) {
      const TMatch* position = draw.EntryMatchByLineNr(line);
      ids.push_back(position && position->Entry() ? position->Entry()->ID() : 0);
    }
    return ids;
  };
  const std::map<QString, std::vector<int32_t>> standings = standingsOf(ws);
  {
    QStringList lineNames;
    const TDraw* groupA = nullptr;
    for (const TDraw* draw : ws.Draws())
      if (draw->Name == QStringLiteral("Group A"))
        groupA = draw;
    ASSERT_NE(groupA, nullptr);
    for (int32_t line = 1; line <= 4; ++line)
      lineNames << groupA->EntryMatchByLineNr(line)->Entry()->Player1()->FormatName();
    EXPECT_EQ(groupAStandings, lineNames);
  }
  const std::vector<int32_t> inOrder{1, 2, 3, 4};
  EXPECT_EQ(standings,
            (std::map<QString, std::vector<int32_t>>{
                {"Group A", inOrder}, {"Group B", inOrder}, {"Group C", inOrder}, {"Group D", inOrder}}));
  TDraw* playOff = playOffOf(ws);
  ASSERT_NE(playOff, nullptr);
  std::vector<int32_t> winners;
  for (const TDraw* draw : ws.Draws())
    if (draw->IsRoundRobin())
      winners.push_back(draw->EntryMatchByLineNr(1)->Entry()->ID());
  std::vector<int32_t> playOffLines = linesOf(*playOff);
  std::sort(winners.begin(), winners.end());
  std::sort(playOffLines.begin(), playOffLines.end());
  EXPECT_EQ(playOffLines, winners);
  // The play-off round by round, each match once both its players are known.
  SelectTab(program.Window(), "pgDraw", QStringLiteral("WS"));
  EnterResult = [](TfrmMatchProperties& d) { TypeScore(d, QStringLiteral("6 3 6 4")); };
  for (bool played = true; played;) {
    played = false;
    for (TMatch* match : playOff->Matches())
      if (match->IsMatch() && match->Winner() == 0 && match->Entry1() && match->Entry2()) {
        EXPECT_TRUE(DoubleClickMatch(*match)) << match->Planning();
        played = played || match->Winner() != 0;
      }
  }
  QTest::keyClick(Child<QTabWidget>(program.Window(), "pgDraw")->currentWidget(), Qt::Key_Home);
  GrabWindow(QStringLiteral("playoff_played"));
  // The final places printed: every event listed, the women's with the winner of the first
  // line first (the first side won every match of the play-off) and the winner of the third
  // line second.
  On(QStringLiteral("frmPrintFinalPositions"), [&](QDialog& dialog) {
    Click(dialog, "Button4");  // All
    Click(dialog, "Button2");  // Preview
    Click(dialog, "Button3");  // Close
    return int(QDialog::Rejected);
  });
  // The printed lines less the footers, which carry the time of printing.
  const auto printFinalPlaces = [&](const QString& name) {
    const size_t before = Runner.Runs.size();
    Trigger("ReportFinalPositions");
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(Runner.Runs.size(), before + 1);
    QStringList lines;
    if (Runner.Runs.size() == before)
      return lines;
    EXPECT_GT(KeepPrint(name), 0);
    for (const TDisplayPage& page : Runner.Runs.back().List.Pages)
      for (const QString& text : page.Texts())
        if (!text.trimmed().isEmpty() && !text.startsWith(QStringLiteral("Page ")))
          lines << text.trimmed();
    return lines;
  };
  const QStringList finalPrint = printFinalPlaces(QStringLiteral("finalpositions"));
  for (const char* event : {"MS", "WS", "MD"})
    EXPECT_TRUE(finalPrint.contains(QStringLiteral("Final Positions of ") + QString::fromLatin1(event)))
        << event;
  const qsizetype wsPlaces = finalPrint.indexOf(QStringLiteral("Final Positions of WS"));
  ASSERT_GE(wsPlaces, 0);
  const QStringList podium =
      finalPrint.mid(wsPlaces).mid(finalPrint.mid(wsPlaces).indexOf(QStringLiteral("Name")) + 1, 4);
  const TEntry* champion = playOff->EntryMatchByLineNr(1)->Entry();
  const TEntry* runnerUp = playOff->EntryMatchByLineNr(3)->Entry();
  ASSERT_TRUE(champion && runnerUp);
  ASSERT_EQ(podium.size(), 4);
  EXPECT_EQ(podium[0], QStringLiteral("1"));
  EXPECT_EQ(podium[1].compare(champion->Caption(false), Qt::CaseInsensitive), 0) << qPrintable(podium[1]);
  EXPECT_EQ(podium[2], QStringLiteral("2"));
  EXPECT_EQ(podium[3].compare(runnerUp->Caption(false), Qt::CaseInsensitive), 0) << qPrintable(podium[3]);

  // Closed and opened again in a second program: the overview counts the same, and every
  // result, standing and final place is still there.
  program.Session().ShowPage(pgOverview);
  QApplication::processEvents();
  EXPECT_EQ(ShownPicture(*OverviewViewer(program.Window()), QStringLiteral("stat:players")),
            OverviewTile(QStringLiteral("Players"), 63));
  GrabOverviewSizes(QStringLiteral("overview"));
  // Printed as it shows, its tiles and rings included.
  Trigger("TournamentPrint");
  EXPECT_EQ(KeepPrint(QStringLiteral("overview")), 1);
  const int32_t matches = t.Matches().Count();
  std::map<int32_t, std::tuple<int32_t, QString, int32_t>> results;  // match id -> winner, score, status
  for (const TMatch* match : t.Matches())
    if (match->IsMatch() && match->Winner() != 0)
      results[match->ID()] = {match->Winner(), match->Score(), match->ScoreStatus()};
  // The knock-out matches of the first day (one a double bye), the groups and the play-off.
  EXPECT_EQ(results.size(), 24u + 24u + 3u + 1u);
  const std::vector<int32_t> playOffEntries = linesOf(*playOff);
  TMainProgram* reopenedProgram = Reopen();
  ASSERT_NE(reopenedProgram, nullptr);
  TMainProgram& second = *reopenedProgram;
  TTournament& reopened = second.Tournament();
  EXPECT_EQ(reopened.Players().Count(), 63);
  ASSERT_EQ(reopened.Events().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reopened.Events()[i]->Entries().Count(), entries[i] + (i == 2 ? 1 : 0)) << "Mann32 waits alone";
    EXPECT_GT(reopened.Events()[i]->Draws().Count(), 0);
  }
  EXPECT_EQ(reopened.Matches().Count(), matches);
  EXPECT_EQ(reopened.TournamentDays().Count(), 3);
  // The men's singles still has its consolation, on a sheet of its own.
  ASSERT_EQ(reopened.Events()[0]->Draws().Count(), 1);
  EXPECT_EQ(reopened.Events()[0]->Draws()[0]->Consolation, consolationFirstRound);
  second.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("MS"));
  {
    auto* sheets = Child<QTabWidget>(second.Window(), "pgDraw");
    QStringList captions;
    for (int i = 0; sheets && i < sheets->count(); ++i)
      captions << sheets->tabText(i);
    EXPECT_EQ(captions, (QStringList{"MS", "MS - Consolation"}));
  }
  GrabWindow(QStringLiteral("reopened_ms"));
  std::map<int32_t, std::tuple<int32_t, QString, int32_t>> found;
  for (const TMatch* match : reopened.Matches())
    if (results.count(match->ID()))
      found[match->ID()] = {match->Winner(), match->Score(), match->ScoreStatus()};
  EXPECT_EQ(found, results);
  const TEvent& wsAgain = *reopened.Events()[1];
  EXPECT_EQ(standingsOf(wsAgain), standings);
  SelectTreeRow("tvEvent", QStringLiteral("WS"));
  SelectTab(second.Window(), "pgDraw", QStringLiteral("Group A"));
  EXPECT_EQ(SheetColumn(1, 6, 9), groupAStandings);
  const TDraw* playOffAgain = playOffOf(wsAgain);
  ASSERT_NE(playOffAgain, nullptr);
  EXPECT_EQ(linesOf(*playOffAgain), playOffEntries);
  EXPECT_EQ(printFinalPlaces(QStringLiteral("finalpositions_reopened")), finalPrint);
  GrabWindow(QStringLiteral("reopened"));
}

}  // namespace

// A team league run the same way (teams of five, fixtures, ties rubber by rubber, standings)
// waits for team events: the event dialog offers singles and doubles only.
