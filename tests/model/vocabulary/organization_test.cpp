#include "model/vocabulary/organization.h"

#include "foundation/programcontext.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

namespace {

// Runs InitOrganization in a scope that restores the program context, the profile and
// the web hosts afterwards.
class OrganizationTest : public testing::Test {
 protected:
  void TearDown() override {
    OrganizationProfile() = FProfile;
    OrganizationWebHosts() = FHosts;
  }

  const TOrganizationProfile& Init(int organization, int sport = 2) {
    FContext->Organization = organization;
    FContext->Sport = sport;
    InitOrganization();
    return OrganizationProfile();
  }

  TScopedProgramContext FContext;
  TOrganizationProfile FProfile = OrganizationProfile();
  TOrganizationWebHosts FHosts = OrganizationWebHosts();
};

TOrganizationProfile Defaults() {
  TOrganizationProfile p;
  return p;
}

}  // namespace

TEST_F(OrganizationTest, NoOrganizationKeepsEveryDefault) {
  OrganizationWebHosts() = {QStringLiteral("general.host"), {{17, QStringLiteral("own.host")}}};
  struct Case {
    int organization;
    const char* name;
  } cases[] = {{0, "-"}, {-1, "<None>"}, {6, "-"}, {146, "-"}, {-5, "-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.organization);
    EXPECT_EQ(Init(c.organization), Defaults());
    const TOrganizationTournamentProperties& t = OrganizationTournamentProperties();
    EXPECT_EQ(Std(t.Website), "general.host");
    EXPECT_EQ(Std(t.OrganizationName), c.name);
    TOrganizationTournamentProperties expected;
    expected.Website = QStringLiteral("general.host");
    expected.OrganizationName = QString::fromUtf8(c.name);
    EXPECT_EQ(t, expected);
  }
}

TEST_F(OrganizationTest, Organization17) {
  TOrganizationProfile expected;
  expected.UsePlayerValidation = true;
  expected.UseMembershipFlags = true;
  expected.UseTournamentImport = true;
  expected.UseOnlineRankings = true;
  expected.UseCodeViolations = true;
  expected.DayAvailabilityDefault = false;
  expected.UseTournamentType = true;
  expected.UseResultSubmission = true;
  expected.UseRating = false;
  expected.UseLevels = false;
  expected.UsePoints = false;
  expected.UseRankingCategories = true;
  expected.UseZRP = true;
  expected.ZRPDecimals = 1;
  expected.UseStripePayments = false;
  expected.UseApplicationRequired = true;
  EXPECT_EQ(Init(17), expected);

  TOrganizationTournamentProperties t;
  t.OrganizationName = QStringLiteral("LTA");
  t.UseMixedLevel = false;
  t.UseJuniorRanking = true;
  t.UseSeniorRanking = true;
  t.UseDoublesRanking = false;
  t.UseDoublesLevel = true;
  EXPECT_EQ(OrganizationTournamentProperties(), t);

  const QStringList levels = Program().OrganizationLevels.split(u'\r');
  EXPECT_EQ(levels.size(), 34) << "the last level has no line end";
  EXPECT_EQ(Std(levels.front()), "1.1");
  EXPECT_EQ(Std(levels.back()), "13.4");
}

TEST_F(OrganizationTest, Organization99) {
  TOrganizationProfile expected;
  expected.UsePlayerValidation = true;
  expected.UseTournamentImport = true;
  expected.UseOnlineRankings = true;
  expected.UseMaxOnlineEntries = true;
  expected.DayAvailabilityDefault = false;
  expected.UseResultSubmission = true;
  expected.UseInternetSignIn = true;
  expected.UseRating = false;
  expected.UseRanking = false;
  expected.UsePoints = false;
  expected.UseRankingCategories = true;
  expected.UseZRP = true;
  expected.UseStripePayments = false;
  EXPECT_EQ(Init(99), expected);

  TOrganizationTournamentProperties t;
  t.OrganizationName = QStringLiteral("-");
  t.UseGenderLessRanking = true;
  t.UseMixedRanking = false;
  t.UseMixedPoints = false;
  t.UseDoublesRanking = false;
  t.UseDoublesRating = true;
  EXPECT_EQ(OrganizationTournamentProperties(), t);
  EXPECT_EQ(Std(Program().OrganizationLevels), "1\r2\r3\r4\r5\r6\r7\r");
}

TEST_F(OrganizationTest, ValuesAndListsOfSingleOrganizations) {
  struct Case {
    int organization;
    const char* what;
    std::function<bool(const TOrganizationProfile&)> holds;
  } cases[] = {
      {31, "states",
       [](auto& p) {
         return p.UseStates && p.OrganizationStates == "ACT\rNSW\rNT\rQLD\rSA\rTAS\rVIC\rWA\r";
       }},
      {1, "surface hint",
       [](auto& p) { return p.UseCourtSurfaces && p.CourtSurfaceHint.startsWith("Voor Smash"); }},
      {104, "surface hint", [](auto& p) { return p.CourtSurfaceHint.endsWith("hardcourt."); }},
      {41, "surfaces without hint",
       [](auto& p) { return p.UseCourtSurfaces && p.CourtSurfaceHint.isEmpty(); }},
      {106, "senior ages",
       [](auto& p) {
         return p.SeniorMaxAge == 55 && p.SeniorAgeStep == 10 && p.JuniorMinAge == 10 && p.JuniorAgeStep == 1;
       }},
      {64, "ages",
       [](auto& p) {
         return p.SeniorMinAge == 30 && p.SeniorMaxAge == 90 && p.JuniorMinAge == 9 && p.JuniorAgeStep == 1;
       }},
      {83, "junior ages",
       [](auto& p) { return p.JuniorMinAge == 14 && p.JuniorMaxAge == 16 && !p.UseWithdrawalDate; }},
      {71, "senior max 35", [](auto& p) { return p.SeniorMaxAge == 35 && p.UseParaClasses; }},
      {27, "senior max 80", [](auto& p) { return p.SeniorMaxAge == 80 && p.JuniorMinAge == 8; }},
      {52, "only senior min age", [](auto& p) { return p.SeniorMinAge == 30 && !p.UsePlayerValidation; }},
      {42, "login",
       [](auto& p) { return p.ValidationNeedsLogin && p.ValidationReadsLevels && p.UseGroupEntries; }},
      {104, "tournament validation",
       [](auto& p) { return p.ValidationSendsTournaments && p.WizardWithoutTournamentKey; }},
      {72, "ZRP one decimal", [](auto& p) { return p.ZRPDecimals == 1 && p.RankingCategoriesByLevel; }},
      {57, "other events column", [](auto& p) { return p.ShowOtherEventsColumn && !p.UseOnlineResults; }},
      {119, "iDEAL only", [](auto& p) { return p.UseIdealPayments && p.UseStripePayments; }},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(c.holds(Init(c.organization))) << c.organization << " " << c.what;
}

TEST_F(OrganizationTest, PlayerLevelsAreReplacedOnlyByOrganizationsThatSetThem) {
  FContext->OrganizationLevels = QStringLiteral("sport\r");
  struct Case {
    int organization;
    const char* levels;
  } cases[] = {
      {0, "sport\r"},          {5, "A\rB\rC\r"},
      {0, "A\rB\rC\r"},        {35, ""},
      {27, "V\rA\rB\rC\rD\r"}, {72, "Open\r5.0\r4.5\r4.0\r3.5\r3.0\r2.5\r"},
      {130, "ABS\rC\rD\r"},
  };
  for (const Case& c : cases) {
    Init(c.organization);
    EXPECT_EQ(Std(Program().OrganizationLevels), c.levels) << c.organization;
  }
  Init(113);
  const QStringList levels = Program().OrganizationLevels.split(u'\r', Qt::SkipEmptyParts);
  EXPECT_EQ(levels.size(), 59);
  EXPECT_EQ(Std(levels.front()), "60");
  EXPECT_EQ(Std(levels.back()), "2");
  Init(42);
  EXPECT_TRUE(Program().OrganizationLevels.endsWith("J\rK\r"));
}

TEST_F(OrganizationTest, ValuesThatAreNotResetSurviveAnotherOrganization) {
  Init(26);
  EXPECT_TRUE(OrganizationProfile().UsePlayerDatabaseDownload);
  TOrganizationProfile expected;
  expected.UseMembershipFlags = true;
  EXPECT_EQ(Init(0), expected);

  Init(24);  // Asian names
  Init(14);  // result submission
  expected.UseAsianNames = true;
  expected.UseResultSubmission = true;
  EXPECT_EQ(Init(0), expected);
}

TEST_F(OrganizationTest, SportSetsTopXSeparationAndBackNumbers) {
  struct Case {
    int sport;
    bool topX;
    std::optional<bool> backNr;
  } cases[] = {{0, false, {}}, {15, false, {}}, {2, true, {}}, {3, true, true}, {1, true, {}}};
  for (const Case& c : cases) {
    for (int organization : {0, 17}) {
      EXPECT_EQ(Init(organization, c.sport).UseTopXSeparation, c.topX) << c.sport;
      EXPECT_EQ(OrganizationTournamentProperties().UseBackNr, c.backNr) << c.sport;
    }
  }
}

TEST_F(OrganizationTest, Organizations91And93DifferOnlyInTheWebHost) {
  OrganizationWebHosts() = {QStringLiteral("general"),
                            {{91, QStringLiteral("host91")}, {93, QStringLiteral("host93")}}};
  const TOrganizationProfile p91 = Init(91);
  const TOrganizationTournamentProperties t91 = OrganizationTournamentProperties();
  const QString levels91 = Program().OrganizationLevels;
  const TOrganizationProfile p93 = Init(93);
  TOrganizationTournamentProperties t93 = OrganizationTournamentProperties();
  EXPECT_EQ(p91, p93);
  EXPECT_EQ(levels91, Program().OrganizationLevels);
  EXPECT_EQ(Std(t91.Website), "host91");
  EXPECT_EQ(Std(t93.Website), "host93");
  t93.Website = t91.Website;
  EXPECT_EQ(t91, t93);
}

TEST_F(OrganizationTest, OwnWebHostsOnlyForTheListedOrganizations) {
  OrganizationWebHosts() = {QStringLiteral("general"),
                            {{17, QStringLiteral("lta")}, {1, QStringLiteral("one")}}};
  struct Case {
    int organization;
    const char* website;
  } cases[] = {{17, "lta"}, {2, "general"}, {1, "general"}, {0, "general"}, {-1, "general"}};
  for (const Case& c : cases) {
    Init(c.organization);
    EXPECT_EQ(Std(OrganizationTournamentProperties().Website), c.website) << c.organization;
  }
}

TEST(OrganizationName, ShortNames) {
  struct Case {
    int organization;
    const char* name;
  } cases[] = {{17, "LTA"},    {24, "BWF"},       {31, "Zoruvu Rezidirad"}, {41, "Malvori"}, {98, "DTF"},
               {104, "KNLTB"}, {121, "BWF PARA"}, {-1, "<None>"},           {0, "-"},        {2, "-"},
               {-2, "-"}};
  for (const Case& c : cases)
    EXPECT_EQ(OrganizationName(c.organization).toStdString(), c.name) << c.organization;
}
