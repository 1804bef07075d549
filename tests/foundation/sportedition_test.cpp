#include "foundation/sportedition.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

namespace {

struct TSportCase {
  const char* label;
  int sport;
  const char* levels;
  const char* name;
  const char* title;
  int matchPicture, matchImage, courtPicture, courtImage, matchToCourt, reportMatches, playerMatches;
  int perDay, perEventPerDay, singlesPerDay;
  const char* court;
  const char* courts;
  const char* level;
};

const TSportCase SportCases[] = {
    {"tennis", 0, "1\r2\r3\r4\r5\r6\r7\r8\r9\r", "Tennis", "Tennis Palvento", 16, 16, 32, 32, 128, 240, 198,
     3, 2, 2, "Court", "courts", "Level"},
    {"squash", 1, "A\rB\rC\rD\rJ\r", "Squash", "Squash Palvento", 18, 18, 36, 36, 132, 242, 200, 10, 5, 5,
     "Court", "courts", "Level"},
    {"badminton", 2, "A\rB\rC\rD\rJ\r", "Badminton", "Badminton Palvento", 17, 17, 34, 34, 130, 241, 199, 10,
     5, 5, "Court", "courts", "Level"},
    {"table tennis plays on tables", 3, "A\rB\rC\rD\rE\rF\rG\rH\r", "Table Tennis", "Table Tennis Palvento",
     19, 19, 38, 38, 134, 243, 201, 10, 5, 5, "Table", "tables", "Level"},
    {"darts has no levels", 11, "", "Darts", "Darts Palvento", 23, 23, 40, 40, 136, 222, 202, 8, 8, 8,
     "Court", "courts", "Level"},
    {"judo has mats and grades", 13,
     "10th Dan\r9th Dan\r8th Dan\r7th Dan\r6th Dan\r5th Dan\r4th Dan\r3rd Dan\r2nd Dan\r1st Dan\r1st "
     "Kyu\r2nd Kyu\r"
     "3rd Kyu\r4th Kyu\r5th Kyu\r6th Kyu\r",
     "Judo", "Judo Palvento", 26, 26, 45, 46, 30, 64, 198, 12, 12, 12, "Mat", "mats", "Grade"},
    {"padel shares the tennis values", 15, "1\r2\r3\r4\r5\r6\r7\r8\r9\r", "Padel", "Padel Palvento", 16, 16,
     32, 32, 128, 240, 198, 3, 2, 2, "Court", "courts", "Level"},
    {"pickleball", 16, "7.0\r6.5\r6.0\r5.5\r5.0\r4.5\r4.0\r3.5\r3.0\r2.5\r2.0\r", "Pickleball",
     "Pickleball Palvento", 27, 27, 46, 279, 281, 282, 198, 10, 5, 5, "Court", "courts", "Level"},
};

void ExpectSport(const TSportCase& c) {
  const TProgramContext& p = Program();
  EXPECT_EQ(p.OrganizationLevels, QString::fromUtf8(c.levels));
  EXPECT_EQ(p.CurrentSportName, QString::fromUtf8(c.name));
  EXPECT_EQ(p.ProductTitle, QString::fromUtf8(c.title));
  EXPECT_EQ(p.MatchPictureIndex, c.matchPicture);
  EXPECT_EQ(p.MatchImageIndex, c.matchImage);
  EXPECT_EQ(p.CourtPictureIndex, c.courtPicture);
  EXPECT_EQ(p.CourtImageIndex, c.courtImage);
  EXPECT_EQ(p.MatchToCourtImageIndex, c.matchToCourt);
  EXPECT_EQ(p.ReportMatchesImageIndex, c.reportMatches);
  EXPECT_EQ(p.PlayerMatchesImageIndex, c.playerMatches);
  EXPECT_EQ(p.DefaultMaxMatchesPerDay, c.perDay);
  EXPECT_EQ(p.DefaultMaxMatchesPerEventPerDay, c.perEventPerDay);
  EXPECT_EQ(p.DefaultMaxSinglesPerDay, c.singlesPerDay);
}

void ExpectWords(const char* court, const char* courts, const char* level) {
  const TProgramContext& p = Program();
  EXPECT_EQ(p.CourtTerm, QString::fromUtf8(court));
  EXPECT_EQ(p.CourtTermLower, QString::fromUtf8(court).toLower());
  EXPECT_EQ(p.CourtsTerm.toLower(), QString::fromUtf8(courts));
  EXPECT_EQ(p.CourtsTermLower, QString::fromUtf8(courts));
  EXPECT_EQ(p.LevelTerm, QString::fromUtf8(level));
}

}  // namespace

TEST(InitSportEdition, SetsEverySportsValues) {
  for (const TSportCase& c : SportCases) {
    SCOPED_TRACE(c.label);
    TScopedProgramContext scope;
    scope->Edition = edJX;
    // Start from another sport so that every value the row sets visibly changes.
    scope->Sport = c.sport == 13 ? 3 : 13;
    InitSportEdition();
    scope->Sport = c.sport;
    InitSportEdition();
    ExpectSport(c);
    ExpectWords(c.court, c.courts, c.level);
    EXPECT_EQ(GetSportProductTitle(), QString::fromUtf8(c.title));
  }
}

TEST(InitSportEdition, SportWithoutRowKeepsThePreviousSportExceptTheWords) {
  for (const TSportCase& previous : SportCases) {
    for (int unknown : {5, 12, 14, 17, -1}) {
      SCOPED_TRACE(std::string(previous.label) + " then " + std::to_string(unknown));
      TScopedProgramContext scope;
      scope->Edition = edJX;
      scope->Sport = previous.sport;
      InitSportEdition();
      scope->Sport = unknown;
      InitSportEdition();
      ExpectSport(previous);
      ExpectWords("Court", "courts", "Level");
      EXPECT_EQ(GetSportProductTitle(), QStringLiteral("Palvento"));
    }
  }
}

TEST(InitSportEdition, FederationEditionsUseTheirOwnTitle) {
  struct Case {
    int edition;
    const char* title;  // every sport, and LoadEditionTitle
  } cases[] = {
      {edRERUD, "QOR Palvento"},
      {edDEZURA, "QOR Junior Palvento"},
      {edMVJX, "Malvori Palvento"},
      {edRUREDI, "QOR Masters Palvento"},
      {edZIVOVA, "QOR Wheelchair Tennis Palvento"},
      {edRURODE, "QOR Beach Tennis Palvento"},
  };
  for (const Case& c : cases) {
    for (int sport : {0, 2, 13, 5}) {
      SCOPED_TRACE(std::to_string(c.edition) + " sport " + std::to_string(sport));
      TScopedProgramContext scope;
      scope->Edition = c.edition;
      scope->Sport = sport;
      scope->ProductTitle.clear();
      InitSportEdition();
      EXPECT_EQ(Program().ProductTitle, QString::fromUtf8(c.title));
      EXPECT_EQ(GetSportProductTitle(), QString::fromUtf8(c.title));
      LoadEditionTitle();
      EXPECT_EQ(Program().ProductTitle, QString::fromUtf8(c.title));
    }
  }
}

TEST(InitSportEdition, MalvoriBadmintonKeepsTheSportName) {
  TScopedProgramContext scope;
  scope->Edition = edMVJX;
  scope->Sport = 2;
  InitSportEdition();
  EXPECT_EQ(Program().ProductTitle, QStringLiteral("Malvori Palvento"));
  EXPECT_EQ(Program().CurrentSportName, QStringLiteral("Badminton"));
}

TEST(LoadEditionTitle, GeneralEditionsUseTheTennisTitleWhateverTheSport) {
  for (int edition : {int(edJX), 3, 4, 9, -1}) {
    SCOPED_TRACE(edition);
    TScopedProgramContext scope;
    scope->Edition = edition;
    scope->Sport = 13;
    scope->ProductTitle = QStringLiteral("stale");
    LoadEditionTitle();
    EXPECT_EQ(Program().ProductTitle, QStringLiteral("Tennis Palvento"));
    EXPECT_EQ(GetSportProductTitle(), QStringLiteral("Judo Palvento"));
  }
}
