#include "exchange/federationresults.h"
#include "exchange/resultfilesettings.h"
#include "foundation/datetime.h"
#include "foundation/xlsworkbook.h"
#include "model/information/tournamentinformation.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/venue/court.h"
#include "tests/exchange/resultsfixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
QString ColumnName(int32_t column) {
  QString name;
  for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
    name.prepend(QChar(u'A' + (c - 1) % 26));
  return name;
}

// Every filled cell as "Sheet!A1<TAB>text", row by row: the same dump dump.py makes.
QString Dump(const QString& file) {
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  QString dump;
  for (int32_t s = 0; s < book.Count(); ++s) {
    const TXLSWorksheet& sheet = *book.Sheet(s);
    for (int32_t row = 0; row <= sheet.LastRow(); ++row)
      for (int32_t column = 0; column <= sheet.LastCol(); ++column) {
        const QString text = sheet.CellAsString(column, row);
        if (!text.isEmpty())
          dump += sheet.Name() + QLatin1Char('!') + ColumnName(column) + QString::number(row + 1) +
                  QLatin1Char('\t') + text + QLatin1Char('\n');
      }
  }
  return dump;
}

using TExport = std::function<void(const QString&, const TTournament&, const TResultFileSettings&)>;

const std::vector<std::pair<const char*, TExport>>& Exports() {
  static const std::vector<std::pair<const char*, TExport>> exports{
      {"bwf",
       [](const QString& f, const TTournament& t, const TResultFileSettings&) { ExportBWFResults(f, t); }},
      {"squashnl", [](const QString& f, const TTournament& t,
                      const TResultFileSettings&) { ExportSquashNLResults(f, t); }},
      {"lfs", ExportLFSResults},
      {"usta", ExportUSTAResults},
      {"badmintonfinland", [](const QString& f, const TTournament& t,
                              const TResultFileSettings&) { ExportBadmintonFinlandResults(f, t); }},
      {"badmintonusa", [](const QString& f, const TTournament& t,
                          const TResultFileSettings&) { ExportBadmintonUSAResults(f, t); }},
      {"ittf",
       [](const QString& f, const TTournament& t, const TResultFileSettings&) { ExportITTFResults(f, t); }},
      {"tennisfinland", ExportTennisFinlandResults},
      {"resultsxls",
       [](const QString& f, const TTournament& t, const TResultFileSettings&) { ExportResultsXLS(f, t); }},
      {"ta", ExportTAResults},
  };
  return exports;
}

class FederationResults : public TResultsFixture, public testing::Test {
 protected:
  FederationResults() {
    Settings.TournamentNr = QStringLiteral("T-2025-7");
    Settings.Tournament = QStringLiteral("Harbour Open");
    Settings.WeekOf = EncodeDate(2025, 5, 5);
    TTournamentInformation* information = Tournament.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Harbour Open");
    information->TournamentID = QStringLiteral("HO25");
    information->Referee = QStringLiteral("Rita Ref");
    Tournament.TournamentInformation = information;
    Tournament.MensInformation = information;
  }

  // Singles with a bye, a walkover, a retirement and a final; doubles; mixed doubles; two
  // qualifying draws; a group; an official, a court and times.
  void Build() {
    TCountry* norway = Tournament.Countries().Add();
    norway->Code = QStringLiteral("NOR");
    TEvent* men = Builder.Event("MS");
    men->Gender = 1;
    TDraw* main = Builder.KnockOut(men, 4, true);
    main->Name = QStringLiteral("Main");
    TPlayer* berg = Player("Berg", "Ola", "1001");
    berg->Country = norway;
    Seat(main, 3001, berg);
    Seat(main, 3002, Player("Dahl", "Per", "X-2"));
    Seat(main, 3003, Player("Lund", "Kai", "1003"));
    main->MatchByPlanning(3004)->SetEntry(nullptr);  // a bye
    TMatch* semi = Result(main, 2001, 1, 0, {{21, 15, -1}, {18, 21, -1}, {21, 9, -1}}, 1, "Semi-final");
    semi->SetPlayTime(EncodeDate(2025, 5, 6) + 0.75);
    semi->SetDuration(48);
    TOfficial* official = Tournament.Officials().Add();
    official->FirstName = QStringLiteral("Una");
    official->Name = QStringLiteral("Ump");
    official->Country = norway;
    semi->SetOfficial1(official);
    Result(main, 2002, 1, 0, {}, 1, "Semi-final");
    TMatch* final = Result(main, 1001, 2, 1, {}, 2, "Final");
    final->SetPlayTime(0.5);  // a time without a date
    TCourt* court = Builder.Court();
    court->Name = QStringLiteral("Centre");
    final->SetCourt(court);

    TEvent* women = Builder.Event("WD");
    women->Gender = 2;
    women->EventType = 2;
    TDraw* pairs = Builder.KnockOut(women, 2);
    Seat(pairs, 2001, Player("Holm", "Ada", "2001", 0, 2), Player("Vik", "Una", "2002", 0, 2));
    Seat(pairs, 2002, Player("Aas", "Liv", "2003", 0, 2), Player("Ek", "Siv", "2004", 0, 2));
    Result(pairs, 1001, 2, 0, {{7, 6, 5}, {5, 7, -1}, {3, 6, -1}}, 1, "Final");

    TEvent* mixed = Builder.Event("XD");
    mixed->Gender = 3;
    mixed->EventType = 2;
    TDraw* mixedDraw = Builder.KnockOut(mixed, 2);
    Seat(mixedDraw, 2001, Player("Moe", "Eli", "3001"), Player("Ruud", "Ina", "3002", 0, 2));
    Seat(mixedDraw, 2002, Player("Sand", "Tor", "3003"), Player("Ness", "Ane", "3004", 0, 2));
    Result(mixedDraw, 1001, 1, 1, {}, 1, "Final");

    TEvent* qualifying = Builder.Event("MS Q");
    qualifying->Gender = 1;
    TStage* stage = Builder.Stage(qualifying, 2);
    stage->Name = QStringLiteral("Qualifying");
    for (const char* name : {"Q1", "Q2"}) {
      TDraw* draw = Builder.KnockOut(qualifying, 2);
      draw->Name = QString::fromLatin1(name);
      draw->SetStage(stage);
      Seat(draw, 2001, Player("Q", name, "4001"));
      Seat(draw, 2002, Player("R", name, "4002"));
    }
    TEvent* groupEvent = Builder.Event("BS");
    groupEvent->Gender = 4;
    TDraw* group = Builder.RoundRobin(groupEvent, 3);
    group->Name = QStringLiteral("Group A");
    Builder.AssignIDs();
  }

  TResultFileSettings Settings;
  QTemporaryDir Dir;
};

TEST_F(FederationResults, EachWorkbookMatchesItsGoldenDumpAndReadsTheSameInOpenpyxl) {
  Build();
  const bool openpyxl = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                          {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) == 0;
  for (const auto& [name, write] : Exports()) {
    SCOPED_TRACE(name);
    const QString file = Dir.filePath(QString::fromLatin1(name) + QStringLiteral(".xlsx"));
    write(file, Tournament, Settings);
    const QString dump = Dump(file);
    ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/federationresults_data/") + QLatin1String(name), dump);
    if (!openpyxl)
      continue;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(JX_TEST_DATA_DIR "/federationresults_data/dump.py"), file});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()), dump)
        << python.readAllStandardError().toStdString();
  }
}

TEST_F(FederationResults, WithoutEventsOnlyTheHeadersAreWritten) {
  const struct {
    const char* Name;
    std::vector<int32_t> LastRows;  // per sheet
  } expected[] = {{"bwf", {0, 0}},  {"squashnl", {0}},         {"lfs", {1}},
                  {"usta", {1}},    {"badmintonfinland", {0}}, {"badmintonusa", {0, 0}},
                  {"ittf", {0, 0}}, {"tennisfinland", {0}},    {"resultsxls", {0}},
                  {"ta", {2}}};
  size_t i = 0;
  for (const auto& [name, write] : Exports()) {
    SCOPED_TRACE(name);
    const QString file = Dir.filePath(QStringLiteral("empty.xlsx"));
    write(file, Tournament, Settings);
    const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
    ASSERT_EQ(book.Count(), int32_t(expected[i].LastRows.size()));
    for (int32_t s = 0; s < book.Count(); ++s)
      EXPECT_EQ(book.Sheet(s)->LastRow(), expected[i].LastRows[size_t(s)]);
    ++i;
  }
}

}  // namespace
