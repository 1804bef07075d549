#include "exchange/ffbadresults.h"
#include "foundation/datetime.h"
#include "model/information/tournamentinformation.h"
#include "model/people/club.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/venue/tournamentday.h"
#include "tests/exchange/resultsfixture.h"
#include "tests/support/golden.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
class FFBADResults : public TResultsFixture, public testing::Test {
 protected:
  FFBADResults() {
    Program().Organization = 65;
    TTournamentInformation* information = Tournament.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Tournoi d'été & <amis>");
    Tournament.TournamentInformation = information;
  }

  TPlayerLevel* Level(const char* name) {
    TPlayerLevel* level = Tournament.PlayerLevels().Add();
    level->Name = QString::fromUtf8(name);
    return level;
  }

  TScriptedUserInterface UI;
  QTemporaryDir Dir;
};

TEST_F(FFBADResults, TheDocumentMatchesItsGoldenFile) {
  TClub* lyon = Tournament.Clubs().Add();
  lyon->Name = QStringLiteral("BC Lyon");
  lyon->SetID(77);
  Tournament.Clubs().Add()->Name = QStringLiteral("Sans joueurs");
  TPlayer* dupont = Player("dupont", "jean-marc", "00123456", EncodeDate(1990, 2, 3));
  dupont->SetClub(lyon);
  dupont->Validated = true;
  dupont->Points1 = 1234.5;
  dupont->Points2 = 10;
  TPlayerLevelEntry* levels = Tournament.PlayerLevelEntries().Add();
  levels->SetPlayer(dupont);
  levels->LevelType = 1;
  levels->Level1 = Level("P10");
  levels->Level3 = Level("D9");
  Player("Faux", "Numéro", "12")->SetClub(lyon);
  Player("martin", "éloïse", "00654321", EncodeDate(2001, 12, 24), 2)->SetClub(lyon);
  TPlayer* petit = Player("Petit", "luc", "00999999");
  TPlayer* roux = Player("Roux", "Max", "00888888");
  TPlayer* blanc = Player("Blanc", "Léo", "00777777");

  TEvent* singles = Builder.Event("SH");
  singles->Gender = 1;
  singles->MaxAge = 18;
  singles->MaxLevel = Level("R4");
  TDraw* draw = Builder.KnockOut(singles, 4);
  Seat(draw, 3001, dupont);
  Seat(draw, 3002, petit);
  Seat(draw, 3003, roux);
  Seat(draw, 3004, blanc);
  Result(draw, 2001, 1, 1, {}, 1, "1/2 finale")->SetDuration(75);
  Result(draw, 2002, 2, 2, {{21, 15, -1}, {5, 3, -1}}, 1, "1/2 finale")
      ->SetPlayTime(EncodeDate(2025, 6, 7) + 0.5);
  Result(draw, 1001, 0, 0, {}, 2, "Finale");
  Builder.Event("DD vide");
  TEvent* veterans = Builder.Event("DX V2");
  veterans->Gender = 3;
  veterans->EventType = 2;
  veterans->MinAge = 40;
  Builder.RoundRobin(veterans, 3);
  Builder.AssignIDs();
  Tournament.TournamentDays().Add()->Date = EncodeDate(2025, 6, 7);

  const QString file = Dir.filePath(QStringLiteral("ffbad.xml"));
  ExportFFBADResults(file, Tournament, UI, EncodeDate(2025, 6, 8) + 0.75);
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Error: Player [Faux, Numéro] does not have a valid member-ID.")});
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/ffbadresults_data/results"), QString::fromUtf8(bytes));

  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
  ASSERT_TRUE(xmllint.waitForFinished());
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST(FFBADCategories, TheLaterRuleWins) {
  const struct {
    int MinAge, MaxAge;
    const char* Category;
  } cases[] = {{0, 8, "MBAD"}, {0, 12, "BEN"}, {0, 18, "JUN"}, {18, 34, "SEN"}, {35, 0, "V1"},
               {70, 0, "V8"},  {40, 18, "V2"}, {0, 0, "SEN"},  {0, 11, "SEN"},  {36, 0, "SEN"}};
  for (const auto& c : cases)
    EXPECT_EQ(FFBADCategory(c.MinAge, c.MaxAge), QString::fromLatin1(c.Category))
        << c.MinAge << "-" << c.MaxAge;
}

TEST(FFBADDateTimes, DayZeroAndTheTimeSeparator) {
  EXPECT_EQ(FFBADDateTime(0), QStringLiteral("1899-12-30T00:00:00"));
  EXPECT_EQ(FFBADDateTime(EncodeDate(2025, 6, 7) + 0.75), QStringLiteral("2025-06-07T18:00:00"));
}
}  // namespace
