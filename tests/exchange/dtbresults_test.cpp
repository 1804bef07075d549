#include "exchange/dtbresults.h"
#include "exchange/resultfilesettings.h"
#include "foundation/datetime.h"
#include "foundation/win1252.h"
#include "model/venue/tournamentday.h"
#include "tests/exchange/resultsfixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
QString DataPath(const char* name) {
  return QStringLiteral(JX_TEST_DATA_DIR "/dtbresults_data/") + QLatin1String(name);
}

class DTBResults : public TResultsFixture, public testing::Test {};

TEST_F(DTBResults, TheFileMatchesItsGoldenBytes) {
  TEvent* men = Builder.Event("HE");
  men->Gender = 1;
  TDraw* main = Builder.KnockOut(men, 4, true);
  main->Name = QStringLiteral("Main");
  Seat(main, 3001, Player("Kräuter", "Jörg", "1001", EncodeDate(1990, 4, 3)));
  Seat(main, 3002, Player("Beck", "Uwe", "1002"));
  Seat(main, 3003, Player("Sommer", "Tim \"Tiger\"", "1003", EncodeDate(2001, 1, 31)));
  Seat(main, 3004, Player("Vogt", "Ali", "1004"));
  Result(main, 2001, 1, 0, {{7, 6, 5}, {6, 4, -1}}, 1, "Semi");
  Result(main, 2002, 2, 1, {}, 1, "Semi");
  Result(main, 1001, 1, 2, {{7, 6, 8}, {2, 1, -1}}, 2, "Final");
  Result(main, 101001, 0, 0, {}, 1, "Cons");

  TEvent* girls = Builder.Event("DU12");
  girls->Gender = 5;
  girls->EventType = 2;
  girls->MaxAge = 12;
  TDraw* pairs = Builder.KnockOut(girls, 2);
  Seat(pairs, 2001, Player("Ott", "Ida", "2001", 0, 2), Player("Lenz", "Eva", "2002", 0, 2));
  Seat(pairs, 2002, Player("Roth", "Mia", "2003", 0, 2), Player("Wolf", "Pia", "2004", 0, 2));
  Result(pairs, 1001, 2, 0, {{4, 6, -1}, {6, 7, 3}}, 1, "Final")->SetPlayTime(EncodeDate(2025, 5, 2) + 0.5);

  TEvent* mixed = Builder.Event("MX");
  mixed->Gender = 3;
  mixed->EventType = 2;
  TEvent* seniors = Builder.Event("H45");
  seniors->Gender = 1;
  seniors->MinAge = 45;
  TDraw* group = Builder.RoundRobin(seniors, 3);
  group->SetStage(Builder.Stage(seniors, 2));
  Builder.KnockOut(mixed, 2);

  for (int day : {3, 1, 2})
    Tournament.TournamentDays().Add()->Date = EncodeDate(2025, 5, day);
  TResultFileSettings settings;
  settings.TournamentNr = QStringLiteral("DTB1234567");
  settings.Tournament = QStringLiteral("Stadtmeisterschaft der Vereine; Herren und Damen 2025");

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("dtb.csv"));
  ExportDTBResults(file, Tournament, settings, EncodeDate(2025, 5, 4));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
  EXPECT_TRUE(bytes.contains("Kr\xE4uter"));  // Windows-1252
  ExpectGolden(DataPath("results"), FromWin1252(bytes));
}

TEST(DTBRecords, SetFieldsAreWrittenFromTheWinnersView) {
  const struct {
    const char* Name;
    int32_t A, B, Winner, TieBreak;
    const char* Fields;
  } cases[] = {
      {"tie-break below six", 7, 6, 1, 5, "7;6;7;5"},
      {"long tie-break", 7, 6, 1, 8, "7;6;10;8"},
      {"second side wins set and match", 4, 6, 2, -1, "6;4;;"},
      {"second side wins the match, first the tie-break set", 7, 6, 2, 4, "6;7;4;7"},
      {"an empty set", 0, 0, 1, -1, ";;;"},
      {"an undecided match", 6, 3, 0, -1, ";;;"},
  };
  for (const auto& c : cases) {
    QStringList fields;
    AddDTBSetFields(fields, c.A, c.B, c.Winner, c.TieBreak);
    EXPECT_EQ(fields.join(u';'), QString::fromLatin1(c.Fields)) << c.Name;
  }
}

TEST(DTBRecords, FieldsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(DTBRecord({"T", "", "a b", "x;y", "say \"hi\"", "tab\there", "plain"}),
            QStringLiteral("T;;\"a b\";\"x;y\";\"say \"\"hi\"\"\";\"tab\there\";plain"));
}

TEST_F(DTBResults, RoundCodesFollowThePosition) {
  TDraw* draw = Builder.KnockOut(Builder.Event("HE"), 16);
  TDraw* group = Builder.RoundRobin(Builder.Event("HE"), 3);
  const struct {
    TDraw* Draw;
    int32_t Planning;
    const char* Code;
  } cases[] = {{draw, 1001, "FIN"},  {draw, 2002, "HF"}, {draw, 2003, "HF3"}, {draw, 2004, "HF3"},
               {draw, 3005, "VF5"},  {draw, 4008, "8F"}, {draw, 1003, "KF"},  {draw, 91001, "KF"},
               {draw, 9001, "name"}, {group, 1002, ""}};
  for (const auto& c : cases) {
    // Play-off places lie beyond the positions of a round; the node stands alone.
    TMatch* match = Tournament.Matches().Add();
    match->SetDraw(c.Draw);
    match->SetPlanning(c.Planning);
    match->RoundName = QStringLiteral("name");
    EXPECT_EQ(DTBRoundCode(*match), QString::fromLatin1(c.Code)) << c.Planning;
  }
}
}  // namespace
