// The federation's tournament package turned into the tournament: days, settings, ranking
// dates and events with their draw sizes.
#include "federation/tournamentimport.h"

#include "federation/soapcontracts_draw.h"
#include "federation/soapcontracts_ranking.h"
#include "federation/soapcontracts_tournament.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/venue/tournamentday.h"

#include "tests/federation/mapfederationsettings.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

#include <string>
#include <vector>

namespace {


const TDateTime Monday = EncodeDate(2026, 6, 1);

DrawsheetDataContract Sheet(int match, int player, int age, int classification, int structure, int from,
                            int to = 0, TDateTime start = 0) {
  DrawsheetDataContract sheet;
  sheet.MatchTypeId = match;
  sheet.PlayerTypeId = player;
  sheet.AgeCategoryId = age;
  sheet.ClassificationId = classification;
  sheet.StructureId = structure;
  sheet.DrawsizeFrom = from;
  sheet.DrawsizeTo = to;
  if (start)
    sheet.StartDate = TSoapDateTime::FromDateTime(start);
  return sheet;
}

TournamentPackageDataContract Package(std::vector<DrawsheetDataContract> sheets, int tennisCategory = 3) {
  TournamentDataContract t;
  t.TennisCategoryId = tennisCategory;
  t.ProviderTournamentId = QStringLiteral("J-42");
  t.MediaName = QStringLiteral("Spring \"Open\"");
  t.StartDate = TSoapDateTime::FromDateTime(Monday);
  t.EndDate = TSoapDateTime::FromDateTime(Monday + 6);
  TournamentDetailDataContract detail;
  detail.Drawsheets = std::move(sheets);
  t.TournamentDetails.Edit().push_back(detail);
  TournamentPackageDataContract package;
  package.Tournaments.Edit().push_back(t);
  return package;
}

class TournamentImportTest : public ::testing::Test {
 protected:
  TournamentImportTest() {
    Context->Edition = edDEZURA;
    AddDefaultCountry(T, 1, QStringLiteral("United States"), QStringLiteral("US"), QStringLiteral("USA"),
                      QStringLiteral("US"));
    AddDefaultCountry(T, 2, QStringLiteral("Canada"), QStringLiteral("CA"), QStringLiteral("CAN"), QStringLiteral("CA"));
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const TEvent* e : T.Events())
      names.push_back(e->Name.toStdString() + " g" + std::to_string(e->Gender) + " c" +
                      std::to_string(e->MainDrawComposition) + " s" + std::to_string(e->MainDrawSize) + " q" +
                      std::to_string(e->QualDrawSize) + "/" + std::to_string(e->QualEndSize));
    return names;
  }

  TScopedProgramContext Context;
  TTournament T;
  TMapFederationSettings Settings;
  TTournamentImport Import{T, Settings};
};

}  // namespace

TEST_F(TournamentImportTest, DrawSheetsMakeEventsOnceAndSetTheirComposition) {
  Import.ImportTournament(Package({
                              Sheet(1, 5, 1, 1, 1, 32),           // girls' singles under 18: knock-out of 32
                              Sheet(1, 5, 1, 2, 1, 24, 6),        // and its qualifying
                              Sheet(2, 1, 6, 1, 2, 4),            // men's 45+ doubles: one group
                              Sheet(1, 4, 1, 1, 1, 16),           // boys: a knock-out and two groups
                              Sheet(1, 4, 1, 1, 2, 4),
                              Sheet(1, 4, 1, 1, 2, 4),
                              Sheet(2, 2, 0, 1, 1, 8),            // women's doubles: a knock-out and one group keep
                              // the sizes the event had (here its defaults)
                              Sheet(2, 2, 0, 1, 2, 4),
                          }),
                          tkJunior);
  EXPECT_EQ(Events(), (std::vector<std::string>{"GS18 g5 c0 s32 q24/6", "MD45 g1 c3 s4 q0/0",
                                                "BS18 g4 c1 s8 q0/0", "WD g2 c0 s16 q4/2"}));
  // A second import with the same codes reuses the events.
  Import.ImportTournament(Package({Sheet(1, 5, 1, 1, 1, 64)}), tkJunior);
  EXPECT_EQ(T.Events().Count(), 4);
  EXPECT_EQ(T.Events()[0]->MainDrawSize, 64);
}

TEST_F(TournamentImportTest, DaysRunFromTheEarliestSheetToTheLatestEnd) {
  Import.ImportTournament(Package({Sheet(1, 1, 0, 2, 1, 16, 4, Monday - 2)}, 1), tkMen);
  ASSERT_EQ(T.TournamentDays().Count(), 9);
  EXPECT_EQ(T.TournamentDays()[0]->Date, Monday - 2);
  EXPECT_EQ(T.TournamentDays()[8]->Date, Monday + 6);
  EXPECT_EQ(Settings.Values.value(u"MensSiQualDrawStart"_qs).toDouble(), Monday - 2);
  EXPECT_TRUE(Settings.Values.value(u"ImportCompleteMens"_qs).toBool());
  EXPECT_FALSE(Settings.Values.contains(u"ImportCompleteWomens"_qs));
}

TEST_F(TournamentImportTest, RegionAndPrizeMoneyOfAProfessionalTournament) {
  Context->Edition = edRERUD;
  const struct {
    const char* country;
    int region;
    int expectedRegion;
  } cases[] = {{"US", 0, 2}, {"CA", 0, 0}, {"", 0, 0}, {"CA", 13, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country);
    Settings.Values.clear();
    TournamentPackageDataContract package = Package({}, 1);
    TournamentDataContract& t = package.Tournaments.Edit()[0];
    t.CountryCode = QString::fromUtf8(c.country);
    t.RegionId = c.region;
    TSoapDecimal money;
    TSoapDecimal::TryParse(u"25000.50", money);
    t.PrizeMoney = money;
    t.PrizeMoneyCurrencyTypeId = 2;
    Import.ImportTournament(package, tkMen);
    EXPECT_EQ(Settings.Values.value(u"Region"_qs).toInt(), c.expectedRegion);
    EXPECT_EQ(Settings.Values.value(u"PrizeMoneyMens"_qs).toInt(), 25000);
    EXPECT_EQ(Settings.Values.value(u"CurrencyMens"_qs).toString(), u"EUR"_qs);
    EXPECT_EQ(Settings.Values.value(u"TournamentIDMens"_qs).toString(), u"J-42"_qs);
    EXPECT_EQ(Settings.Values.contains(u"PrizeMoneyCurrency"_qs), c.region == 13);
  }
}

TEST_F(TournamentImportTest, RankingDatesGoToTheSettingsOfTheirCodes) {
  TournamentPackageDataContract package = Package({}, 3);
  TournamentRankingProcessingRuleDataContract rule;
  rule.MatchTypeId = 1;
  const auto ranking = [](int type, int body, int age, int category, TDateTime date) {
    WorldRankingDataContract r;
    r.PlayerTypeId = type;
    r.TennisBodyId = body;
    r.AgeCategoryId = age;
    r.RankCategoryId = category;
    r.RankDate = TSoapDateTime::FromDateTime(date + 0.75);
    return r;
  };
  rule.EntryRankings.Edit().push_back(ranking(4, 1, 1, 3, Monday - 30));
  rule.SeedingRankings.Edit().push_back(ranking(4, 1, 1, 3, Monday - 7));
  rule.SeedingRankings.Edit().push_back(ranking(1, 3, 0, 1, Monday - 8));
  rule.SeedingRankings.Edit().push_back(ranking(1, 1, 0, 2, Monday - 9));  // doubles codes in a singles rule
  package.Tournaments.Edit()[0].TournamentRankingProcessingRules.Edit().push_back(rule);
  Import.ImportTournament(package, tkJunior);
  EXPECT_EQ(Settings.Values.value(u"AcceptRankingDateBoys"_qs).toDouble(), Monday - 30);
  EXPECT_EQ(Settings.Values.value(u"SeedRankingDateBoys"_qs).toDouble(), Monday - 7);
  EXPECT_EQ(Settings.Values.value(u"SeedProRankingDateMens"_qs).toDouble(), Monday - 8);
  EXPECT_FALSE(Settings.Values.contains(u"SeedRankingDateMD"_qs));
  EXPECT_EQ(Settings.Values.value(u"Tournament"_qs).toString(), u"Spring \"Open\""_qs);
}

TEST_F(TournamentImportTest, TheBeachEditionNamesItsEventsAfterTheFederation) {
  Context->Edition = edRURODE;
  Import.ImportTournament(Package({Sheet(2, 1, 0, 1, 1, 16), Sheet(2, 1, 0, 2, 1, 8, 2)}, 6), tkWheel);
  ASSERT_EQ(T.Events().Count(), 1);
  EXPECT_EQ(T.Events()[0]->Name.toStdString(), "QOR MD");
  EXPECT_EQ(T.Events()[0]->SubGrading2, 10001);
  // Read from the package, the beach edition ties separate seeding to the qualifying size.
  EXPECT_TRUE(T.Events()[0]->SeparateSeeding());
}

TEST_F(TournamentImportTest, TheFileReadsTheSameRulesWithItsOwnReadings) {
  Context->Edition = edRERUD;
  const QString text = QStringLiteral(
      "<?xml version=\"1.0\"?><Data><Tournaments><TournamentDataContractV1>"
      "<TennisCategoryID>1</TennisCategoryID><ProviderTournamentId>M-7</ProviderTournamentId>"
      "<PrizeMoney>25000.50</PrizeMoney><PrizeMoneyCurrencyTypeId>1</PrizeMoneyCurrencyTypeId>"
      "<CountryCode>US</CountryCode><StartDate>2026-06-01T00:00:00</StartDate><EndDate>2026-06-07</EndDate>"
      "<TournamentDetails><TournamentDetailDataContractV1><Drawsheets>"
      "<DrawsheetDataContractV1><MatchTypeId>1</MatchTypeId><PlayerTypeId>1</PlayerTypeId>"
      "<ClassificationId>1</ClassificationId><StructureId>1</StructureId><DrawsizeFrom>32</DrawsizeFrom>"
      "<StartDate>2026-06-01</StartDate><EndDate>2026-06-09</EndDate></DrawsheetDataContractV1>"
      "</Drawsheets></TournamentDetailDataContractV1>"
      "<TournamentDetailDataContractV1><Drawsheets><D><MatchTypeId>2</MatchTypeId><PlayerTypeId>2</PlayerTypeId>"
      "<ClassificationId>1</ClassificationId></D></Drawsheets></TournamentDetailDataContractV1>"
      "</TournamentDetails></TournamentDataContractV1></Tournaments></Data>");
  ASSERT_TRUE(Import.ImportTournamentFromFile(text, tkMen));
  EXPECT_EQ(Settings.Values.value(u"PrizeMoneyMens"_qs).toInt(), 25000);
  EXPECT_EQ(Settings.Values.value(u"CurrencyMens"_qs).toString(), u"USD"_qs);
  EXPECT_EQ(Settings.Values.value(u"Region"_qs).toInt(), 2);
  // Only the first detail; its sheets' end dates count for the days.
  ASSERT_EQ(T.Events().Count(), 1);
  EXPECT_EQ(T.Events()[0]->Name.toStdString(), "MS");
  EXPECT_EQ(T.Events()[0]->MainDrawSize, 32);
  EXPECT_EQ(T.TournamentDays().Count(), 9);
  EXPECT_FALSE(Import.ImportTournamentFromFile(u"<Data><Tournaments><TournamentDataContractV1/></Tournaments></Data>"_qs,
                                               tkMen));
}
