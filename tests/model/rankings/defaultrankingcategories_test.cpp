#include "model/rankings/defaultrankingcategories.h"

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {
// A tournament of an edition, sport and organization, with the organization's profile in
// force; the program context and the profile are restored afterwards.
class RankingCategoriesTest : public ::testing::Test {
 protected:
  void TearDown() override { OrganizationProfile() = FProfile; }

  TTournament& Tournament(int edition, int organization, int sport = 0) {
    FContext->Edition = edition;
    FTournament = std::make_unique<TTournament>();
    FTournament->SetSport(sport);
    FTournament->SetOrganization(organization);
    FTournament->InitOrganization();
    return *FTournament;
  }

  static QStringList Names(const TTournament& t) {
    QStringList names;
    for (const TRankingCategory* category : t.RankingCategories())
      names << category->Name;
    return names;
  }

  TScopedProgramContext FContext;
  TOrganizationProfile FProfile = OrganizationProfile();
  std::unique_ptr<TTournament> FTournament;
};

std::string S(const QStringList& names) {
  return names.join(QLatin1Char(',')).toStdString();
}
}  // namespace

TEST_F(RankingCategoriesTest, CircuitEditionsHaveFixedLists) {
  struct {
    int edition;
    int count;
    const char* first;
    const char* last;
  } cases[] = {{edRUREDI, 13 * 5, "MS 30", "XD 90"}, {edZIVOVA, 8, "MS", "GS"}, {edRURODE, 8, "MS", "GD18"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    TTournament& t = Tournament(c.edition, 0);
    InitRankingCategories(t);
    const QStringList names = Names(t);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names.first().toStdString(), c.first);
    EXPECT_EQ(names.last().toStdString(), c.last);
  }
  TTournament& masters = Tournament(edRUREDI, 0);
  InitRankingCategories(masters);
  const TRankingCategory* md45 = masters.RankingCategories().ItemByName(QStringLiteral("md 45"));
  ASSERT_NE(md45, nullptr);
  EXPECT_EQ(md45->MinAge, 45);
  EXPECT_EQ(md45->Gender, 1);
  EXPECT_EQ(md45->GameType, 2);
  TTournament& beach = Tournament(edRURODE, 0);
  InitRankingCategories(beach);
  const TRankingCategory* boys = beach.RankingCategories().ItemByName(QStringLiteral("BD18"));
  EXPECT_EQ(boys->Gender, 4);
  EXPECT_EQ(boys->MaxAge, 18);
}

TEST_F(RankingCategoriesTest, JuniorAgesAreSortedAndNamedBySport) {
  struct {
    int organization;
    int sport;
    int minAge, maxAge, step;  // 0: the organization's own
    const char* expected;
  } cases[] = {
      {17, 0, 0, 0, 0, "MS,WS,MD,WD,BS 11,GS 11,BS 12,GS 12,BS 14,GS 14,BS 16,GS 16,BS 18,GS 18"},
      {1, 2, 12, 18, 2, "MS,WS,MD,WD,BS U13,GS U13,BS U15,GS U15,BS U17,GS U17,BS U19,GS U19"},
      {1, 0, 8, 8, 2, "MS,WS,MD,WD,BS 08,GS 08"},
      {108, 0, 0, 0, 0,
       "MS,WS,MD,WD,S 06,D 06,BS 06,GS 06,BS 07,GS 07,BS 08,GS 08,BS 09,GS 09,BS 10,GS 10,BS 12,GS 12,BS 14,"
       "GS 14,BS 16,GS 16,BS 18,GS 18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.organization);
    TTournament& t = Tournament(edJX, c.organization, c.sport);
    TOrganizationProfile& profile = OrganizationProfile();
    profile.UseRankingCategories = true;
    if (c.minAge != 0) {
      profile.JuniorMinAge = c.minAge;
      profile.JuniorMaxAge = c.maxAge;
      profile.JuniorAgeStep = c.step;
    }
    t.UseDoublesRanking = true;
    t.UseMixedRanking = false;
    t.UseJuniorRanking = true;
    t.UseJuniorDoublesRanking = false;
    t.UseSeniorRanking = false;
    InitRankingCategories(t);
    EXPECT_EQ(S(Names(t)), c.expected);
  }
  const TRankingCategory* u13 = FTournament->RankingCategories().ItemByName(QStringLiteral("BS 06"));
  ASSERT_NE(u13, nullptr);
  EXPECT_EQ(u13->MaxAge, 6);
  EXPECT_EQ(u13->Gender, 1);
}

TEST_F(RankingCategoriesTest, JuniorAndSeniorDoublesAndMixed) {
  TTournament& t = Tournament(edJX, 1);
  TOrganizationProfile& profile = OrganizationProfile();
  profile.UseRankingCategories = true;
  profile.JuniorMinAge = profile.JuniorMaxAge = 14;
  profile.SeniorMinAge = profile.SeniorMaxAge = 40;
  t.UseDoublesRanking = false;
  t.UseMixedRanking = true;
  t.UseJuniorRanking = t.UseJuniorDoublesRanking = true;
  t.UseSeniorRanking = t.UseSeniorDoublesRanking = t.UseSeniorMixedRanking = true;
  InitRankingCategories(t);
  EXPECT_EQ(S(Names(t)), "MS,WS,XD,BS 14,GS 14,BD 14,GD 14,XD 14,MS 40,WS 40,MD 40,WD 40,XD 40");
  EXPECT_EQ(t.RankingCategories().ItemByName(QStringLiteral("XD 40"))->MinAge, 40);
  EXPECT_EQ(t.RankingCategories().ItemByName(QStringLiteral("XD 14"))->MaxAge, 14);
}

TEST_F(RankingCategoriesTest, NothingWhenCategoriesAreOffAndNothingTwice) {
  TTournament& off = Tournament(edJX, 1);
  OrganizationProfile().UseRankingCategories = false;
  InitRankingCategories(off);
  EXPECT_EQ(off.RankingCategories().Count(), 0);

  TTournament& t = Tournament(edJX, 17);
  t.UseJuniorRanking = true;
  TRecordingSink sink(t);
  TRankingCategory* existing = t.RankingCategories().Add();
  existing->Name = QStringLiteral("ms");  // the tournament's own: kept, and no second "MS"
  InitRankingCategories(t);
  const int32_t count = t.RankingCategories().Count();
  EXPECT_EQ(sink.Lines.size(), count - 1);  // every added category is saved at once
  EXPECT_EQ(sink.Lines.first(), QStringLiteral("save RankingCategory 1"));
  EXPECT_EQ(Names(t).count(QStringLiteral("WS")), 1);
  EXPECT_FALSE(Names(t).contains(QStringLiteral("MS")));
  InitRankingCategories(t);
  EXPECT_EQ(t.RankingCategories().Count(), count);
}

TEST_F(RankingCategoriesTest, ParaListsKeepTheirOwnNames) {
  for (int organization : {71, 121}) {
    SCOPED_TRACE(organization);
    TTournament& t = Tournament(edJX, organization);
    OrganizationProfile().UseRankingCategories = true;
    for (int id = 1; id <= 5; ++id)  // class 6 is missing: its categories get none
      t.ParaClasses().Add()->SetID(id);
    t.UseDoublesRanking = false;
    InitRankingCategories(t);
    const QStringList names = Names(t);
    EXPECT_EQ(names.contains(QStringLiteral("WSH6")), organization == 71);
    EXPECT_EQ(names.contains(QStringLiteral("WS SH6")), organization == 121);
    const TRankingCategory* pair = t.RankingCategories().ItemByName(QStringLiteral("WD SL3-SU5"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->ParaClass, t.ParaClasses().ItemByID(5));
    EXPECT_EQ(pair->Gender, 2);
    EXPECT_EQ(pair->GameType, 2);
    EXPECT_EQ(t.RankingCategories().ItemByName(QStringLiteral("MD SH6"))->ParaClass, nullptr);
    // Organization 121's fixed list comes in its own order and without the general MS/WS.
    EXPECT_EQ(names.indexOf(QStringLiteral("MS SL4")) < names.indexOf(QStringLiteral("WD SL3-SU5")),
              organization == 121);
  }
}

TEST_F(RankingCategoriesTest, FixedOrganizationLists) {
  struct {
    int organization;
    int count;
    const char* probe;
    int gender, gameType, minAge, maxAge;
  } cases[] = {
      {48, 4 + 20 + 44, "GD19", 2, 2, 0, 19}, {48, 68, "WD85", 2, 2, 85, 0}, {67, 16, "BS8", 1, 1, 0, 8},
      {99, 1, "SVTF Points", 3, 1, 0, 0},     {89, 0, "Rating", 0, 1, 0, 0}, {42, 0, "OD", 6, 2, 0, 0},
      {128, 0, "Open Singles", 6, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.probe);
    TTournament& t = Tournament(edJX, c.organization);
    InitRankingCategories(t);
    if (c.count != 0) {
      EXPECT_EQ(t.RankingCategories().Count(), c.count);
    }
    const TRankingCategory* probe = t.RankingCategories().ItemByName(QString::fromUtf8(c.probe));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Gender, c.gender);
    EXPECT_EQ(probe->GameType, c.gameType);
    EXPECT_EQ(probe->MinAge, c.minAge);
    EXPECT_EQ(probe->MaxAge, c.maxAge);
  }
}

TEST_F(RankingCategoriesTest, LevelCategories) {
  struct {
    int organization;
    int levels;
    int levelCategories;
  } cases[] = {{72, 1, 0}, {72, 3, 10}, {21, 2, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.organization);
    TTournament& t = Tournament(edJX, c.organization);
    OrganizationProfile().UseRankingCategories = true;
    t.PlayerLevels().Clear();
    for (int i = 0; i < c.levels; ++i)
      t.PlayerLevels().Add()->Name = QString(QChar(u'A' + i));
    t.UseJuniorRanking = t.UseSeniorRanking = false;
    InitRankingCategories(t);
    int withLevel = 0;
    for (const TRankingCategory* category : t.RankingCategories())
      withLevel += category->Level != nullptr;
    EXPECT_EQ(withLevel, c.levelCategories);
    if (c.organization == 72 && c.levels == 3) {
      EXPECT_EQ(t.RankingCategories().ItemByName(QStringLiteral("XD Level C"))->Level, t.PlayerLevels()[2]);
      EXPECT_NE(t.RankingCategories().ItemByName(QStringLiteral("QUAD D")), nullptr);
    }
  }
}

TEST(JuniorCategoryName, TwoDigitsAndTheBadmintonLimit) {
  TScopedProgramContext context;
  TTournament t;
  EXPECT_EQ(JuniorCategoryName(t, QStringLiteral("BS"), 8), QStringLiteral("BS 08"));
  EXPECT_EQ(JuniorCategoryName(t, QStringLiteral("GS"), 14), QStringLiteral("GS 14"));
  t.SetSport(2);
  EXPECT_EQ(JuniorCategoryName(t, QStringLiteral("BS"), 8), QStringLiteral("BS U09"));
  EXPECT_EQ(JuniorCategoryName(t, QStringLiteral("GS"), 18), QStringLiteral("GS U19"));
}
