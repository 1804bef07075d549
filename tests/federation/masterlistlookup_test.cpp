// A tournament player filled from the master list, by edition.
#include "federation/masterlistlookup.h"

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MasterListLookupTest : public ::testing::Test {
 protected:
  MasterListLookupTest() {
    AddDefaultCountry(T, 1, QStringLiteral("Netherlands"), QStringLiteral("NE"), QStringLiteral("NED"),
                      QStringLiteral("NL"));
    AddDefaultCountry(T, 2, QStringLiteral("Nepal"), QStringLiteral("NP"), QStringLiteral("NEP"),
                      QStringLiteral("NE"));
    Exec("INSERT INTO players (memberid, playerid, name, firstname, dob, country, rankingcountry, nationalranking, "
         "ranking1, proranking1, qor18ranking, qor18acceptranking, mlv14seedranking, mlv16acceptranking, "
         "hasqvaccount, quadplayer, paraclass, onsiteiosfee, suspended, wcsinglesmain, membershipcompleted, "
         "phonehome) VALUES ('K\"1', 'F''1', 'D''Arcy', 'Ann', 40000, 'NE', 'NL', 12, 5, 6, 7, 8, 14, 16, 1, 1, "
         "'Q2', 25000, 1, 2, 1, '555')");
    // One federation id twice: no member ID can be taken from it.
    Exec("INSERT INTO players (memberid, playerid, name) VALUES ('K2', 'TWICE', 'One')");
    Exec("INSERT INTO players (memberid, playerid, name) VALUES ('K3', 'TWICE', 'Other')");
    Exec("INSERT INTO players (memberid, playerid, name, dob) VALUES ('K4', 'F4', 'NoDob', 0)");
    Exec("INSERT INTO playerzrp (playerid, singlespoints, doublespoints) VALUES ('F''1', 7.5, 2.25)");
    Exec("INSERT INTO rankingcategory (name) VALUES ('MS 45')");
    Exec("INSERT INTO rankingcategory (name) VALUES ('MS 90')");
    Exec("INSERT INTO rankingentry (rankingcategory, playerid, rank, points) VALUES (1, 'F''1', 3, 1234500)");
    Exec("INSERT INTO rankingentry (rankingcategory, playerid, rank, points) VALUES (2, 'F''1', 1, 10000)");
    TRankingCategory* known = T.RankingCategories().Add();
    known->Name = QStringLiteral("MS 45");
  }
  void Exec(const char* sql) { File.DB.Connection().exec(sql); }
  TPlayer* Player(const char* memberID, const char* foreignID = "") {
    TPlayer* player = Builder.Person("Imported", 1);
    player->MemberID = QString::fromUtf8(memberID);
    player->ForeignID = QString::fromUtf8(foreignID);
    player->DateOfBirth = 123;
    return player;
  }

  TScopedProgramContext Context;
  TMasterListFile File;
  TTournament T;
  TTournamentBuilder Builder{T};
  TMasterListLookup Lookup{File.DB, T};
};

}  // namespace

TEST_F(MasterListLookupTest, TheMemberIDComesFromTheFederationIDOnlyWhenItIsUnique) {
  Context->Edition = edRERUD;
  const struct {
    const char* foreignID;
    const char* memberID;
    const char* name;
  } cases[] = {
      {"F'1", "K\"1", "D'Arcy"},
      {"TWICE", "", "Imported"},
      {"NOBODY", "", "Imported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foreignID);
    TPlayer* player = Player("", c.foreignID);
    Lookup.UpdatePlayerFromMasterList(player);
    EXPECT_EQ(player->MemberID.toStdString(), c.memberID);
    EXPECT_EQ(player->Name().toStdString(), c.name);
    EXPECT_EQ(player->Validated, *c.memberID != 0);
  }
}

TEST_F(MasterListLookupTest, EachEditionTakesItsOwnColumns) {
  const struct {
    int edition;
    const char* country;  // the country's code
    std::function<std::string(const TPlayer&)> values;
    const char* expected;
  } cases[] = {
      {edRERUD, "NEP",
       [](const TPlayer& p) {
         return std::to_string(p.Ranking1) + "/" + std::to_string(p.ProRanking1) + "/" +
                std::to_string(p.NationalRanking) + "/" + (p.RankingCountry ? p.RankingCountry->Code : "-").toStdString();
       },
       "5/6/12/NED"},
      {edDEZURA, "NEP",
       [](const TPlayer& p) {
         return std::to_string(p.SeedRankingJunior) + "/" + std::to_string(p.AcceptRankingJunior) + "/" +
                std::to_string(p.SeedRankingPro) + "/" + std::to_string(p.AcceptNationalRanking);
       },
       "7/8/6/12"},
      // The program's own codes: "NE" is no country there, nor is "NL" as the maker's code.
      {edMVJX, "-",
       [](const TPlayer& p) {
         return std::to_string(p.SeedRankingJunior14) + "/" + std::to_string(p.AcceptRankingJunior16) + "/" +
                (p.HasZQAccount ? "account" : "none") + "/" + (p.RankingCountry ? p.RankingCountry->Code : "-").toStdString();
       },
       "14/16/account/-"},
      {edZIVOVA, "NEP",
       [](const TPlayer& p) { return (p.QuadPlayer ? "quad/" : "-/") + p.ParaClassificationCode.toStdString(); },
       "quad/Q2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    Context->Edition = c.edition;
    TPlayer* player = Player("k\"1");
    Lookup.UpdatePlayerFromMasterList(player);
    EXPECT_EQ((player->Country ? player->Country->Code : QStringLiteral("-")).toStdString(), c.country);
    EXPECT_EQ(c.values(*player), c.expected);
    // What every edition takes.
    EXPECT_EQ(player->MemberID.toStdString(), "K\"1");
    EXPECT_EQ(player->FirstName.toStdString(), "Ann");
    EXPECT_EQ(player->DateOfBirth, 40000);
    EXPECT_EQ(player->KXADFee.Raw(), 25000);
    EXPECT_TRUE(player->Suspended);
    EXPECT_EQ(player->WCSinglesMain, 2);
    EXPECT_EQ(player->PhoneHome.toStdString(), "555");
    EXPECT_TRUE(player->Validated);
  }
}

TEST_F(MasterListLookupTest, ABirthDateOfZeroKeepsThePlayersOwn) {
  TPlayer* player = Player("K4");
  Lookup.UpdatePlayerFromMasterList(player);
  EXPECT_EQ(player->Name().toStdString(), "NoDob");
  EXPECT_EQ(player->DateOfBirth, 123);
}

TEST_F(MasterListLookupTest, TheJuniorEditionAsksForAPlayerItDoesNotKnow) {
  Context->Edition = edDEZURA;
  QString answer;
  int asked = 0;
  Lookup.JuniorSearch = [&](TPlayer&) {
    ++asked;
    return answer;
  };
  TPlayer* player = Player("UNKNOWN");
  Lookup.UpdatePlayerFromMasterList(player);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(player->Name().toStdString(), "Imported");
  EXPECT_FALSE(player->Validated);
  answer = QStringLiteral("K4");
  Lookup.UpdatePlayerFromMasterList(player);
  EXPECT_EQ(player->MemberID.toStdString(), "K4");
  EXPECT_EQ(player->Name().toStdString(), "NoDob");
}

TEST_F(MasterListLookupTest, MastersPlayersGetTheEntriesOfKnownCategoriesAndTheirZRP) {
  Context->Edition = edRUREDI;
  TPlayer* player = Player("K\"1");
  Lookup.UpdatePlayerFromMasterList(player);
  Lookup.ImportPlayerZRPFromMasterList(player);
  ASSERT_EQ(player->RankingEntries().Count(), 1);
  const TRankingEntry* entry = player->RankingEntries()[0];
  EXPECT_EQ(entry->RankingCategory()->Name.toStdString(), "MS 45");
  EXPECT_EQ(entry->Rank, 3);
  EXPECT_DOUBLE_EQ(entry->Points, 123.45);
  EXPECT_DOUBLE_EQ(player->PlayerZRP()->ZRPSinglesPoints, 7.5);
  EXPECT_DOUBLE_EQ(player->PlayerZRP()->ZRPDoublesPoints, 2.25);
  // A second look-up updates the entry rather than adding one.
  Lookup.ImportPlayerRankingsFromMasterList(player);
  EXPECT_EQ(player->RankingEntries().Count(), 1);
}

// The master list holds the program's code of a country, the code the download writes; the
// ranking country is named by the maker's code.
TEST(MasterListLookupRegional, EveryCountryWhoseTwoCodesDifferIsFoundByTheProgramsCode) {
  TScopedProgramContext context;
  context->Edition = edMVJX;
  TTournament t;
  InitDefaultCountries(t);
  TMasterListFile file;
  std::vector<TCountry*> differing;
  for (TCountry* country : t.Countries())
    if (country->Code != country->KorvelCode)
      differing.push_back(country);
  ASSERT_FALSE(differing.empty());
  SQLite::Statement insert(file.DB.Connection(),
                           "INSERT INTO players (memberid, name, country, rankingcountry) "
                           "VALUES (@member, @name, @code, @maker)");
  for (const TCountry* country : differing) {
    insert.reset();
    insert.bind("@member", "C" + std::to_string(country->ID()));
    insert.bind("@name", country->Name.toStdString());
    insert.bind("@code", country->Code.toStdString());
    insert.bind("@maker", country->KorvelCode.toStdString());
    insert.exec();
  }
  TTournamentBuilder builder(t);
  TMasterListLookup lookup(file.DB, t);
  bool romania = false;
  for (TCountry* country : differing) {
    SCOPED_TRACE(country->Name.toStdString() + " " + country->Code.toStdString() + "/" +
                 country->KorvelCode.toStdString());
    romania = romania || country->Code == u"ROU";
    TPlayer* player = builder.Person("Stored", 1);
    player->MemberID = QStringLiteral("C%1").arg(country->ID());
    lookup.UpdatePlayerFromMasterList(player);
    EXPECT_EQ(player->Country, country);
    EXPECT_EQ(player->RankingCountry, country);
  }
  EXPECT_TRUE(romania);
}
