// A junior tennis tournament in the federation's junior edition, the program's default, run
// through the window from New to the last printout, then closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "storage/dm.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "app/roster/rosterpage.h"
#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/matchlists/matchlistrules.h"
#include "results/frmmatchproperties.h"
#include "app/orderofplay/ooppage.h"
#include "controls/korvelorderofplay.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "controls/korvellistview.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QMenu>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

class DefaultEditionTournamentTest : public TAcceptanceDesk {
 protected:
  // Every row of the roster's shown list selected with Ctrl+A, then the status picked from the
  // right click's "Main Draw Status".
  void SetMainDrawStatus(const QString& status) {
    TRosterPage* roster = Program->Window().RosterPage();
    ASSERT_NE(roster, nullptr);
    TKorvelListview* list = roster->GetActiveEntryListview();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(int(roster->SelectedEntries().size()), list->ItemCount());
    std::unique_ptr<QMenu> popup = roster->BuildPopup();
    ASSERT_NE(popup, nullptr);
    Triggered(*popup, QStringLiteral("Main Draw Status"), status);
  }
  // The popup's item under that submenu, triggered.
  // A point of the table's viewport inside the cell of that court (column from 0) and row of
  // play (from 1); null when the cell is not in sight.
  static QPoint CellPoint(TKorvelOrderOfPlay& view, int32_t court, int32_t row) {
    const TOrderOfPlayItem* wanted = nullptr;
    for (const TOrderOfPlayItem* item : view.OrderOfPlay()->OrderOfPlayItems())
      if (item->RoundNr() == row && item->Court() && item->Court()->SortOrder == court + 1)
        wanted = item;
    for (int y = 2; wanted && y < 2000; y += 8)
      for (int x = 2; x < 2000; x += 8)
        if (const TKorvelTableCell* cell = view.ItemAt(x, y); cell && cell->Data == wanted)
          return {x, y};
    return {};
  }
  static void Triggered(QMenu& popup, const QString& submenu, const QString& item) {
    for (QAction* action : popup.actions())
      if (action->text() == submenu && action->menu())
        for (QAction* inner : action->menu()->actions())
          if (inner->text() == item) {
            inner->trigger();
            QApplication::processEvents();
            return;
          }
    ADD_FAILURE() << "no " << qPrintable(submenu) << " > " << qPrintable(item);
  }
};

// The federation's files of a junior tournament as its site hands them out: the tournament with
// its draw sheets, players and acceptance lists; the master list of its players; their rankings.
// Boys' singles under 18 with 16 entries, girls' singles with 8, a week from 7 June 2027.
constexpr int BoysEntries = 16;
constexpr int GirlsEntries = 8;

QString JuniorId(bool girl, int i) {
  return QStringLiteral("%1%2").arg(girl ? u'G' : u'B').arg(i, 2, 10, QLatin1Char('0'));
}

void WriteUtf8(const QString& fileName, const QString& text) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(fileName);
  file.write(text.toUtf8());
}

// The tournament file, the player list and the ranking list in `folder`; the tournament file.
QString WriteJuniorTournament(const QString& folder) {
  const auto sheet = [](int playerType, int size) {
    return QStringLiteral(
               "<DrawsheetDataContractV1><AgeCategoryId>1</AgeCategoryId><MatchTypeId>1</MatchTypeId>"
               "<PlayerTypeId>%1</PlayerTypeId><ClassificationId>1</ClassificationId><StructureId>1</StructureId>"
               "<DrawsizeFrom>%2</DrawsizeFrom><StartDate>2027-06-07</StartDate><EndDate>2027-06-09</EndDate>"
               "</DrawsheetDataContractV1>")
        .arg(playerType)
        .arg(size);
  };
  QString players, lists, masterList, rankings, rules;
  for (const bool girl : {false, true}) {
    const int count = girl ? GirlsEntries : BoysEntries;
    QString entries, ranks;
    for (int i = 1; i <= count; ++i) {
      const QString id = JuniorId(girl, i);
      const QString family = (girl ? QStringLiteral("Girl") : QStringLiteral("Boy")) + QString::number(i);
      const QString given = girl ? QStringLiteral("Ida") : QStringLiteral("Jon");
      const int gender = girl ? 2 : 1;
      players += QStringLiteral(
                     "<PlayerDataContract4><ProviderPlayerId>%1</ProviderPlayerId><FamilyName>%2</FamilyName>"
                     "<GivenName>%3</GivenName><GenderId>%4</GenderId><BirthDate>2010-03-0%5T00:00:00</BirthDate>"
                     "<NationalityCountryCode>NLD</NationalityCountryCode></PlayerDataContract4>")
                     .arg(id, family, given)
                     .arg(gender)
                     .arg(1 + i % 9);
      entries += QStringLiteral(
                     "<E><SectionId>1</SectionId><StatusId>1</StatusId><Position>%1</Position>"
                     "<Players><P><PlayerId>%2</PlayerId></P></Players></E>")
                     .arg(i)
                     .arg(id);
      masterList += QStringLiteral(
                        "<PlayerPlayStatusDataContractV1><MembershipId>%1</MembershipId>"
                        "<PublicPlayerId>%1</PublicPlayerId><FamilyName>%2</FamilyName><GivenName>%3</GivenName>"
                        "<GenderId>%4</GenderId><BirthDate>2010-03-0%5</BirthDate>"
                        "<NationalityCountryCode>NLD</NationalityCountryCode>"
                        "<MembershipRegistrationCompletedFlag>true</MembershipRegistrationCompletedFlag>"
                        "<SanctionedFlag>true</SanctionedFlag>"
                        "</PlayerPlayStatusDataContractV1>")
                        .arg(id, family, given)
                        .arg(gender)
                        .arg(1 + i % 9);
      ranks += QStringLiteral("<P><PlayerId>%1</PlayerId><Rank>%2</Rank></P>").arg(id).arg(i * 10);
    }
    const int playerType = girl ? 5 : 4;
    lists += QStringLiteral("<L><AgeCategoryId>1</AgeCategoryId><MatchTypeId>1</MatchTypeId>"
                            "<PlayerTypeId>%1</PlayerTypeId><Entries>%2</Entries></L>")
                 .arg(playerType)
                 .arg(entries);
    // The ranking of the last day of May decides both acceptance and seeding.
    const QString ranking = QStringLiteral(
                                "<W><AgeCategoryId>1</AgeCategoryId><PlayerTypeId>%1</PlayerTypeId>"
                                "<TennisBodyId>1</TennisBodyId><RankCategoryId>3</RankCategoryId>"
                                "<RankDate>2027-05-31T00:00:00</RankDate></W>")
                                .arg(playerType);
    rules += QStringLiteral("<R><MatchTypeId>1</MatchTypeId><EntryRankings>%1</EntryRankings>"
                            "<SeedingRankings>%1</SeedingRankings></R>")
                 .arg(ranking);
    rankings += QStringLiteral("<W><AgeCategoryId>1</AgeCategoryId><TennisBodyId>1</TennisBodyId>"
                               "<PlayerTypeId>%1</PlayerTypeId><RankCategoryId>3</RankCategoryId>"
                               "<RankDate>2027-05-31</RankDate><WorldRankingPlayers>%2</WorldRankingPlayers></W>")
                    .arg(playerType)
                    .arg(ranks);
  }
  const QString tournament =
      QStringLiteral(
          "<?xml version=\"1.0\"?><Data><Tournaments><TournamentDataContractV1>"
          "<ProviderTournamentId>J-2027-042</ProviderTournamentId><TennisCategoryId>3</TennisCategoryId>"
          "<MediaName>Junior Open</MediaName><CountryCode>NLD</CountryCode><Location>Haarlem</Location>"
          "<StartDate>2027-06-07T00:00:00</StartDate><EndDate>2027-06-09T00:00:00</EndDate>"
          "<TournamentRankingProcessingRules>%5</TournamentRankingProcessingRules>"
          "<TournamentDetails><TournamentDetailDataContractV1><Drawsheets>%1%2</Drawsheets>"
          "</TournamentDetailDataContractV1></TournamentDetails>"
          "<TournamentEntryLists>%3</TournamentEntryLists></TournamentDataContractV1></Tournaments>"
          "<Players>%4</Players></Data>")
          .arg(sheet(4, BoysEntries), sheet(5, GirlsEntries), lists, players, rules);
  const QString file = folder + QStringLiteral("/J-2027-042-Tournament.XML");
  WriteUtf8(file, tournament);
  WriteUtf8(folder + QStringLiteral("/J-2027-042-PlayerList.XML"),
            QStringLiteral("<L><Players>%1</Players></L>").arg(masterList));
  WriteUtf8(folder + QStringLiteral("/J-2027-042-RankingList.XML"),
            QStringLiteral("<R><WorldRankings>%1</WorldRankings></R>").arg(rankings));
  WriteUtf8(folder + QStringLiteral("/J-2027-042-Officiallist.XML"), QStringLiteral("<O><Officials/></O>"));
  return file;
}

TEST_F(DefaultEditionTournamentTest, AJuniorTournamentFromNewToTheLastPrintout) {
  BeginWalkthrough(QStringLiteral("dez"));
  FContext->Edition = edDEZURA;
  // The lottery's numbers are the same every run, so the draws and the results are too.
  TRandomSource random(20270607);
  FContext->Random = &random;
  Config.TournamentFolder = FDir.path();
  // The installation asks for the federation's results export (its "QOR" settings).
  TStartupSwitches switches;
  switches.QORExportResults = true;
  TMainProgram& program = StartProgram(switches);
  TTournament& t = program.Tournament();
  GrabWindow(QStringLiteral("empty"));

  On(QStringLiteral("frmQORTournamentProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtToernooi", QStringLiteral("Junior Open"));
    TypeInto(dialog, "edtCity", QStringLiteral("Haarlem"));
    TypeInto(dialog, "edtReferee", QStringLiteral("Rita Referee"));
    return Ok(dialog);
  });
  // New asks for the federation's data; its files are read from the folder they were saved in.
  const QString federationFile = WriteJuniorTournament(FDir.path());
  On(QStringLiteral("frmImportQORExcel"), [&](QDialog& dialog) {
    Child<QRadioButton>(dialog, "rbXML")->click();
    Click(dialog, "btnNext");
    Grab(dialog, QStringLiteral("files"));
    UI.ExpectOpenFile(federationFile);
    Click(dialog, "btnBrowseMen");
    Click(dialog, "btnNext");
    return dialog.result();
  });
  UI.ExpectSaveFile(Path(QStringLiteral("Junior Open.jx")));
  UI.ExpectYesNo(QStringLiteral("import data from the QOR"), true);
  GrabOverviewSizes(QStringLiteral("start"));
  ClickOverview(QStringLiteral("Create new tournament"));
  ASSERT_TRUE(program.Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("new"));
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  ASSERT_EQ(t.Events().Count(), 2);
  // The federation's events with their sizes and acceptance lists, the players and the days of
  // the file, and the four courts every new file of the edition has.
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Junior Open"));
  EXPECT_EQ(t.Events()[0]->Name, QStringLiteral("BS18"));
  EXPECT_EQ(t.Events()[1]->Name, QStringLiteral("GS18"));
  EXPECT_EQ(t.Events()[0]->MainDrawSize, BoysEntries);
  EXPECT_EQ(t.Events()[1]->MainDrawSize, GirlsEntries);
  EXPECT_EQ(t.Events()[0]->Entries().Count(), BoysEntries);
  EXPECT_EQ(t.Events()[1]->Entries().Count(), GirlsEntries);
  EXPECT_EQ(t.Players().Count(), BoysEntries + GirlsEntries);
  EXPECT_EQ(t.TournamentDays().Count(), 3);
  EXPECT_EQ(t.Courts().Count(), 4);

  // The draws from the roster page: each event's main draw through the federation's draw wizard.
  program.Session().ShowPage(pgRoster);
  GrabWindow(QStringLiteral("roster"));
  On(QStringLiteral("frmMakeDrawQOR"),
     [&](QDialog& dialog) { return ClickThrough(dialog, QStringLiteral("makedraw_page")); });
  const QString seedingNotice = QStringLiteral(
      "Information: Please note seeding for this draw will be allocated automatically, in accordance with the QOR "
      "Junior Tour Regulations. Please click \u201cOK\u201d to continue");
  for (const char* name : {"BS18", "GS18"}) {
    SelectTreeRow("tvRosterEvent", QString::fromLatin1(name));
    SetMainDrawStatus(QStringLiteral("Direct Acceptance"));
    GrabWindow(QStringLiteral("roster_") + QString::fromLatin1(name));
    UI.ExpectYesNo(QStringLiteral("You will now save the draw"), true);
    Trigger("EntryMakeDraw");
    EXPECT_TRUE(UI.AllUsed()) << name;
    EXPECT_EQ(UI.Messages, QStringList{seedingNotice});
    UI.Messages.clear();
  }
  // A knock-out of each event's size, every entry on a line, the best ranked seeded.
  for (const TEvent* event : t.Events()) {
    ASSERT_EQ(event->Draws().Count(), 1) << qPrintable(event->Name);
    const TDraw& draw = *event->Draws()[0];
    EXPECT_EQ(draw.DrawSize, event->MainDrawSize);
    std::set<const TEntry*> placed;
    int seeds = 0;
    for (int32_t line = 1; line <= draw.DrawSize; ++line)
      if (const TMatch* position = draw.EntryMatchByLineNr(line); position && position->Entry()) {
        placed.insert(position->Entry());
        seeds += position->HasSeed() ? 1 : 0;
      }
    EXPECT_EQ(int(placed.size()), event->Entries().Count()) << qPrintable(event->Name);
    // Four seeds in sixteen, two in eight; the best ranked first on the first line.
    EXPECT_EQ(seeds, draw.DrawSize / 4) << qPrintable(event->Name);
    const TMatch* first = draw.EntryMatchByLineNr(1);
    ASSERT_TRUE(first && first->Entry());
    EXPECT_EQ(first->Entry()->Player1()->ForeignID, JuniorId(event->Name == QStringLiteral("GS18"), 1));
  }
  program.Session().ShowPage(pgDraws);
  for (const char* name : {"BS18", "GS18"}) {
    SelectTreeRow("tvEvent", QString::fromLatin1(name));
    GrabWindow(QStringLiteral("draw_") + QString::fromLatin1(name));
  }

  // The first day's order of play: the boys' first round in the first two rows of the four
  // courts, the girls' quarter-finals in the third, each match dragged from the page's match
  // list of its draw and round onto its cell. Without the info panel the four courts show.
  program.Session().ShowPage(pgOrderOfPlay);
  GrabWindow(QStringLiteral("orderofplay"));
  TOrderOfPlayPage* oop = program.Window().OrderOfPlayPage();
  ASSERT_NE(oop, nullptr);
  Click(program.Window(), "chkOOPInfoPanel");
  ASSERT_EQ(t.OrderOfPlays().Count(), 3);
  oop->Sheets()->setCurrentIndex(0);
  QApplication::processEvents();
  TKorvelOrderOfPlay* day1 = oop->GetActiveOrderOfPlayView();
  ASSERT_NE(day1, nullptr);
  auto* matchList = Child<QTreeWidget>(program.Window(), "lvOOPMatch");
  std::vector<TMatch*> dayOne;
  const auto dropRound = [&](const QString& draw, const QString& round, int32_t firstRow) {
    Choose(program.Window(), "cbOOPDraw", draw);
    Choose(program.Window(), "cbOOPRound", round);
    QApplication::processEvents();
    const std::vector<TMatch*> listed = oop->ListedMatches();
    for (size_t i = 0; i < listed.size(); ++i) {
      const int32_t row = firstRow + int32_t(i) / 4;
      const int32_t court = int32_t(i) % 4;
      const auto found = matchList->findItems(QStringLiteral("*"), Qt::MatchWildcard);
      QTreeWidgetItem* item = nullptr;
      for (QTreeWidgetItem* candidate : found)
        if (oop->ListedMatches()[size_t(matchList->indexOfTopLevelItem(candidate))] == listed[i])
          item = candidate;
      ASSERT_NE(item, nullptr);
      matchList->setCurrentItem(item);
      ASSERT_EQ(oop->SelectedListMatch(), listed[i]);
      const QPoint at = CellPoint(*day1, court, row);
      ASSERT_FALSE(at.isNull()) << court << ' ' << row;
      // The drop of the list's drag on the table's viewport, as the sheet hands it on.
      day1->DragDrop(matchList, at.x(), at.y());
      QApplication::processEvents();
      dayOne.push_back(listed[i]);
    }
  };
  dropRound(QStringLiteral("BS18 - Boys Singles Main Draw"), QStringLiteral("R16"), 1);
  dropRound(QStringLiteral("GS18 - Girls Singles Main Draw"), QStringLiteral("QF"), 3);
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  ASSERT_EQ(dayOne.size(), 12u);
  {
    std::vector<TMatch*> placed;
    for (const TOrderOfPlayItem* cell : t.OrderOfPlays()[0]->OrderOfPlayItems())
      if (cell->Match())
        placed.push_back(cell->Match());
    std::vector<TMatch*> wanted = dayOne;
    std::sort(placed.begin(), placed.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(placed, wanted);
  }
  GrabWindow(QStringLiteral("orderofplay_filled"));

  // The first day's order of play printed.
  EXPECT_EQ(PrintOrderOfPlay(), 1);
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  // Its header names the tournament's week, place and federation key.
  {
    QStringList texts;
    for (const TDisplayPage& page : Runner.Runs.back().List.Pages)
      texts += page.Texts();
    for (const char* wanted : {"07 JUN 2027", "Haarlem, NED", "J-2027-042"})
      EXPECT_TRUE(texts.contains(QString::fromLatin1(wanted))) << wanted << ": " << qPrintable(texts.join(u'|'));
  }

  // Every match of the first day gets its result through the match dialog, picked in the
  // matches list: a walkover, a retirement, a tie-break set and straight sets for the rest.
  EXPECT_TRUE(EnterDayResults(dayOne).empty());
  TMatchesPage* matchesPage = program.Window().MatchesPage();
  ASSERT_NE(matchesPage, nullptr);
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_EQ(dayOne[0]->ScoreStatus(), scoreWalkover);
  EXPECT_EQ(dayOne[1]->ScoreStatus(), scoreRetired);
  EXPECT_EQ(dayOne[1]->Score().trimmed(), QStringLiteral("6-3 2-1 Ret."));
  EXPECT_EQ(dayOne[2]->Score().trimmed(), QStringLiteral("7-6(5) 6-4"));
  EXPECT_EQ(matchesPage->Model(mlFinished)->rowCount(), 12);
  GrabWindow(QStringLiteral("matches_played"));
  program.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("BS18"));
  GrabWindow(QStringLiteral("draw_played"));

  // The draws printed on the federation's draw sheets.
  // Each draw's footer is still empty: its dialog comes first, the last direct acceptance
  // typed in.
  int footers = 0;
  On(QStringLiteral("frmDrawFooterProperties"), [&](QDialog& dialog) {
    ++footers;
    TypeInto(dialog, "edtLastDirectAcceptance", QStringLiteral("Rank 160"));
    return Ok(dialog);
  });
  On(QStringLiteral("frmPrintDrawsQOR"), [&](QDialog& dialog) {
    ButtonWithText(dialog, QStringLiteral("All"))->click();
    ButtonWithText(dialog, QStringLiteral("Print"))->click();
    return dialog.result();
  });
  {
    // The printer here is one that prints to a file (the machine has none).
    QPrinter printer;
    const QString drawsPdf = QStringLiteral(JX_ARTIFACTS_DIR "/dez_draws.pdf");
    QFile::remove(drawsPdf);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(drawsPdf);
    SetCurrentPrinter(&printer);
    Trigger("DrawPrintQOR");
    SetCurrentPrinter(nullptr);
    EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
    EXPECT_GT(QFileInfo(drawsPdf).size(), 1000);
    EXPECT_EQ(footers, 2);
    for (const TEvent* event : t.Events())
      EXPECT_EQ(event->Draws()[0]->LastDirectAcceptance, QStringLiteral("Rank 160"));
  }

  // The results of the day in the federation's results file, named after the tournament key.
  {
    const QString resultsFile = Path(QStringLiteral("J-2027-042-Results.XML"));
    UI.ExpectSaveFile(resultsFile);
    Trigger("HelpGenerateQORResults");
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
    QFile written(resultsFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // Both draws, the twelve decided matches, the walkover and the retirement by their codes.
    EXPECT_TRUE(text.contains(QStringLiteral("<RequesterTournamentId>J-2027-042</RequesterTournamentId>")));
    EXPECT_EQ(text.count(QStringLiteral("<DrawsheetDataContractV1>")), 2);
    EXPECT_EQ(text.count(QStringLiteral("<WinningSide>1</WinningSide>")), 12);
    EXPECT_EQ(text.count(QStringLiteral("<StatusId>5</StatusId>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<StatusId>9</StatusId>")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<Set1Side1TieBreakScore>7</Set1Side1TieBreakScore>")));
  }

  // Closed and opened again in a second program: the overview counts the same, and every
  // result, draw line and cell of the order of play is still there.
  const QString file = program.Session().DM().FileName();
  const QString overview = OverviewText();
  EXPECT_TRUE(overview.contains(QStringLiteral("Junior Open"))) << qPrintable(overview);
  const int32_t matches = t.Matches().Count();
  std::map<int32_t, std::tuple<int32_t, QString, int32_t>> results;  // match id -> winner, score, status
  for (const TMatch* match : t.Matches())
    if (match->IsMatch() && match->Winner() != 0)
      results[match->ID()] = {match->Winner(), match->Score(), match->ScoreStatus()};
  EXPECT_EQ(results.size(), 12u);
  const auto linesOf = [](const TTournament& tournament) {
    std::vector<QString> lines;  // event, line, player's federation id
    for (const TEvent* event : tournament.Events())
      for (const TDraw* draw : event->Draws())
        for (int32_t line = 1; line <= draw->DrawSize; ++line) {
          const TMatch* position = draw->EntryMatchByLineNr(line);
          lines.push_back(event->Name + u' ' + QString::number(line) + u' ' +
                          (position && position->Entry() ? position->Entry()->Player1()->ForeignID : QString()));
        }
    return lines;
  };
  const auto cellsOf = [](const TTournament& tournament) {
    std::map<int32_t, int32_t> cells;  // cell planning -> match id
    for (const TOrderOfPlayItem* cell : tournament.OrderOfPlays()[0]->OrderOfPlayItems())
      if (cell->Match())
        cells[cell->Planning] = cell->Match()->ID();
    return cells;
  };
  const std::vector<QString> lines = linesOf(t);
  const std::map<int32_t, int32_t> cells = cellsOf(t);
  EXPECT_EQ(cells.size(), 12u);
  StopProgram();
  TMainProgram& second = StartProgram();
  GrabOverviewSizes(QStringLiteral("recent"));
  ClickOverview(QStringLiteral("Junior Open"));
  ASSERT_TRUE(second.Session().IsOpen());
  EXPECT_EQ(second.Session().DM().FileName(), file);
  EXPECT_EQ(OverviewText(), overview);
  GrabWindow(QStringLiteral("reopened"));
  TTournament& reopened = second.Tournament();
  EXPECT_EQ(reopened.Players().Count(), BoysEntries + GirlsEntries);
  EXPECT_EQ(reopened.Matches().Count(), matches);
  std::map<int32_t, std::tuple<int32_t, QString, int32_t>> found;
  for (const TMatch* match : reopened.Matches())
    if (match->IsMatch() && match->Winner() != 0)
      found[match->ID()] = {match->Winner(), match->Score(), match->ScoreStatus()};
  EXPECT_EQ(found, results);
  EXPECT_EQ(linesOf(reopened), lines);
  ASSERT_EQ(reopened.OrderOfPlays().Count(), 3);
  EXPECT_EQ(cellsOf(reopened), cells);
  second.Session().ShowPage(pgDraws);
  SelectTreeRow("tvEvent", QStringLiteral("GS18"));
  GrabWindow(QStringLiteral("reopened_gs18"));
}

}  // namespace
