// The federation's ranking lists picked by their codes and dates and written into the
// master list.
#include "federation/rankingsimport.h"

#include "federation/soapcontracts_ranking.h"
#include "foundation/datetime.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>

#include <string>
#include <vector>

namespace {

const TDateTime Seed = EncodeDate(2026, 1, 5);
const TDateTime Accept = EncodeDate(2025, 12, 1);

// One world ranking; its players ("P1:3" is P1 at rank 3) with 1.5 points each.
WorldRankingDataContract World(int age, int body, int type, int category, TDateTime date,
                               const std::vector<std::pair<const char*, int>>& players) {
  WorldRankingDataContract r;
  r.AgeCategoryId = age;
  r.TennisBodyId = body;
  r.PlayerTypeId = type;
  r.RankCategoryId = category;
  // Late in the evening west of UTC: the calendar day in UTC is the next one.
  r.RankDate = TSoapDateTime::FromDateTime(date - 1 + 23.0 / 24, TSoapDateTime::TZone::Offset, -120);
  for (const auto& [id, rank] : players) {
    WorldRankingPlayerDataContract p;
    p.PlayerId = QString::fromUtf8(id);
    p.Rank = rank;
    TSoapDecimal points;
    TSoapDecimal::TryParse(u"1.5", points);
    p.TotalPoints = points;
    r.WorldRankingPlayers.Edit().push_back(p);
  }
  return r;
}

class RankingsImportTest : public ::testing::Test {
 protected:
  RankingsImportTest() {
    for (const char* id : {"P1", "P2", "P'3"}) {
      SQLite::Statement insert(File.DB.Connection(), "INSERT INTO players (memberid, playerid) VALUES (?, ?)");
      insert.bind(1, id);
      insert.bind(2, id);
      insert.exec();
    }
    Import.ReadDate = [this](const QString& name) { return Dates.value(name); };
    Import.WriteDate = [this](const QString& name, TDateTime value) { Dates[name] = value; };
    Progress.AddTask(QStringLiteral("Rankings"));
    for (int i = 0; i < 12; ++i)
      Progress.AddTask(QStringLiteral("Task %1").arg(i));
    Progress.BeginFirstTask();
  }
  std::vector<std::string> Rows(const char* sql) { return File.Rows(sql); }

  TScopedProgramContext Context;
  TMasterListFile File;
  TScriptedUserInterface UI;
  TFormProgress Progress;
  QHash<QString, TDateTime> Dates;
  TRankingsImport Import{File.DB, UI, &Progress};
};

}  // namespace

TEST(RankingCategoryCodes, NameAndAgesFollowTheCodes) {
  const struct {
    int age, type, category;
    bool file;
    const char* name;
    int gender, minAge, maxAge;
  } cases[] = {
      {6, 1, 1, false, "MS 45", 1, 45, 0},  {1, 4, 2, false, "BD 18", 4, 0, 18},
      {16, 2, 1, false, "WS 90", 2, 90, 0}, {15, 6, 2, false, "QD 30", 7, 30, 0},
      {4, 7, 1, false, "S 35", 6, 35, 0},   {4, 7, 1, true, "XS 35", 3, 35, 0},
      {99, 9, 3, false, "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto codes = TRankingsImport::CategoryOf(c.age, c.type, c.category, c.file);
    EXPECT_EQ(codes.Name.toStdString(), c.name);
    EXPECT_EQ(codes.Gender, c.gender) << c.name;
    EXPECT_EQ(codes.MinAge, c.minAge) << c.name;
    EXPECT_EQ(codes.MaxAge, c.maxAge) << c.name;
    EXPECT_EQ(codes.GameType, c.category) << c.name;
  }
}

TEST_F(RankingsImportTest, JuniorListsByCodesAndDateTheLaterWinning) {
  Context->Edition = edDEZURA;
  Dates = {{"SeedRankingDateBoys", Seed},      {"AcceptRankingDateBoys", Accept},
           {"SeedRankingDateGirls", Seed},     {"AcceptRankingDateGirls", Accept},
           {"SeedProRankingDateMens", Seed}};
  RankingPackageDataContract package;
  auto& world = package.WorldRankings.Edit();
  world.push_back(World(1, 1, 4, 1, Seed, {{"P1", 9}}));
  world.push_back(World(1, 1, 4, 1, Seed, {{"P1", 4}, {"P2", 0}}));  // later: wins; rank 0 not written
  world.push_back(World(1, 1, 4, 1, Seed + 1, {{"P2", 1}}));          // another day: never taken
  world.push_back(World(1, 1, 4, 1, Accept, {{"P1", 6}}));
  world.push_back(World(1, 1, 5, 1, Seed, {{"P'3", 2}}));
  world.push_back(World(1, 1, 5, 1, Accept, {{"P'3", 3}}));
  world.push_back(World(0, 3, 1, 1, Seed, {{"P2", 120}}));
  ASSERT_TRUE(Import.ImportRankings(package, tkJunior));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_EQ(Rows("SELECT playerid, qor18ranking, qor18acceptranking, proranking1 FROM players ORDER BY id"),
            (std::vector<std::string>{"P1|4|6|-", "P2|-|-|120", "P'3|2|3|-"}));
}

TEST_F(RankingsImportTest, AJuniorDownloadWithoutSeedingDateEndsAtTheBoys) {
  Context->Edition = edDEZURA;
  RankingPackageDataContract package;
  package.WorldRankings.Edit().push_back(World(1, 1, 4, 1, Seed, {{"P1", 1}}));
  EXPECT_FALSE(Import.ImportRankings(package, tkJunior));
  EXPECT_EQ(UI.Messages, QStringList{u"Error: Boys ranking not found."_qs});
  EXPECT_EQ(Progress.Tasks()[0].Status, tsTaskFailed);
  EXPECT_EQ(Rows("SELECT count(qor18ranking) FROM players"), std::vector<std::string>{"0"});
}

TEST_F(RankingsImportTest, AMensDownloadNeedsTheFederationsSinglesTheFileDoesNot) {
  Context->Edition = edRERUD;
  Dates = {{"SeedProRankingDateMens", Seed}, {"AcceptProRankingDateMens", Accept}};
  RankingPackageDataContract package;
  package.WorldRankings.Edit().push_back(World(0, 2, 1, 1, Seed, {{"P1", 11}}));
  package.WorldRankings.Edit().push_back(World(0, 2, 1, 1, Accept, {{"P1", 12}}));
  EXPECT_FALSE(Import.ImportRankings(package, tkMen));
  EXPECT_EQ(UI.Messages, QStringList{u"Error: Men's Singles ranking not found."_qs});
  EXPECT_EQ(Rows("SELECT proranking1, acceptproranking FROM players WHERE playerid = 'P1'"),
            std::vector<std::string>{"11|12"});

  // The same lists from the file: every men's list is optional, and the national ranks follow.
  File.DB.Connection().exec("UPDATE players SET proranking1 = NULL, acceptproranking = NULL");
  UI.Messages.clear();
  const QString name = File.Path("M-1-RankingList.XML");
  File.WriteUtf16File(
      name, u"<RankingList><WorldRankings>"
            "<WorldRankingDataContractV1><AgeCategoryId>0</AgeCategoryId><TennisBodyId>2</TennisBodyId>"
            "<PlayerTypeId>1</PlayerTypeId><RankCategoryId>1</RankCategoryId><RankDate>2026-01-05T00:00:00"
            "</RankDate><WorldRankingPlayers><P><playerId>P1</playerId><Rank>11</Rank></P></WorldRankingPlayers>"
            "</WorldRankingDataContractV1></WorldRankings><NationalRankings><N><CountryCode>NED</CountryCode>"
            "<NationalRankingPlayers><P><PlayerId>P'3</PlayerId><Rank>7</Rank></P><P><PlayerId>P2</PlayerId>"
            "<Rank>0</Rank></P></NationalRankingPlayers></N></NationalRankings></RankingList>"_qs);
  TFormProgress progress;
  progress.AddTask(u"Rankings"_qs);
  progress.BeginFirstTask();
  TRankingsImport fromFile(File.DB, UI, &progress);
  fromFile.ReadDate = Import.ReadDate;
  EXPECT_TRUE(fromFile.ImportRankingsFromFile(name, tkMen));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_EQ(Rows("SELECT playerid, proranking1, rankingcountry, nationalranking FROM players ORDER BY id"),
            (std::vector<std::string>{"P1|11|-|-", "P2|-|-|-", "P'3|-|NED|7"}));
}

TEST_F(RankingsImportTest, MastersTakeEveryListAsACategoryWithoutDates) {
  Context->Edition = edRUREDI;
  RankingPackageDataContract package;
  package.WorldRankings.Edit().push_back(World(6, 1, 1, 1, Seed, {{"P1", 1}, {"P2", 0}}));
  package.WorldRankings.Edit().push_back(World(5, 1, 2, 5, Seed, {{"P'3", 2}}));  // mixed doubles
  ASSERT_TRUE(Import.ImportRankings(package, tkSenior));
  ASSERT_TRUE(Import.ImportRankings(package, tkSenior));
  EXPECT_EQ(Rows("SELECT name, gender, gametype, minage, maxage FROM rankingcategory ORDER BY id"),
            (std::vector<std::string>{"MS 45|1|1|45|0", "XD 40|3|2|40|0"}));
  EXPECT_EQ(Rows("SELECT rankingcategory, playerid, rank, points FROM rankingentry ORDER BY id"),
            (std::vector<std::string>{"1|P1|1|15000", "2|P'3|2|15000", "1|P1|1|15000", "2|P'3|2|15000"}));
  EXPECT_EQ(std::floor(Dates.value(u"SeedRankingDateSeniors"_qs)), Seed);
}

TEST_F(RankingsImportTest, TheLastOpenWorldRatingBecomesTheZRP) {
  Context->Edition = edRUREDI;
  Import.ImportZRP = true;
  File.DB.Connection().exec("INSERT INTO playerzrp (playerid, singlespoints) VALUES ('OLD', 1)");
  RankingPackageDataContract package;
  for (const auto& [type, id] : std::vector<std::pair<int, const char*>>{{0, "A"}, {1, "B"}, {0, "C"}}) {
    WorldRatingDataContract rating;
    rating.PlayerTypeId = type;
    WorldRatingPlayerDataContract p;
    p.PlayerId = QString::fromUtf8(id);
    TSoapDecimal value;
    TSoapDecimal::TryParse(u"4.5", value);
    p.Rating = value;
    rating.WorldRatingPlayers.Edit().push_back(p);
    package.WorldRatings.Edit().push_back(rating);
  }
  ASSERT_TRUE(Import.ImportRankings(package, tkSenior));
  EXPECT_EQ(Rows("SELECT playerid, singlespoints FROM playerzrp"), std::vector<std::string>{"C|4.5"});
}
