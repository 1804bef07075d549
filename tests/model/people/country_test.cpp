#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"

#include <gtest/gtest.h>

namespace {
struct TTableCase {
  const char* Label;
  int32_t Sport, Edition, Organization;
  int32_t Rows;
  std::vector<int32_t> Present, Absent;
  // ID, expected code, expected name (empty: not checked)
  std::vector<std::tuple<int32_t, const char*, const char*>> Codes;
};

class CountryTable : public testing::TestWithParam<TTableCase> {};
}  // namespace

TEST_P(CountryTable, RowsAndCodesFollowSportEditionAndOrganization) {
  const TTableCase& c = GetParam();
  TScopedProgramContext scope;
  scope->Edition = c.Edition;
  TTournament t;
  t.SetSport(c.Sport);
  t.SetOrganization(c.Organization);
  InitDefaultCountries(t);
  EXPECT_EQ(t.Countries().Count(), c.Rows);
  for (int32_t id : c.Present)
    EXPECT_NE(t.Countries().ItemByID(id), nullptr) << id;
  for (int32_t id : c.Absent)
    EXPECT_EQ(t.Countries().ItemByID(id), nullptr) << id;
  for (const auto& [id, code, name] : c.Codes) {
    const TCountry* country = t.Countries().ItemByID(id);
    ASSERT_NE(country, nullptr) << id;
    EXPECT_EQ(country->Code, QString::fromUtf8(code)) << id;
    if (*name) {
      EXPECT_EQ(country->Name, QString::fromUtf8(name)) << id;
    }
  }
  // Collection order is ID order, and every row shows its own flag.
  for (int32_t i = 1; i < t.Countries().Count(); ++i)
    EXPECT_LT(t.Countries()[i - 1]->ID(), t.Countries()[i]->ID());
  for (const TCountry* country : t.Countries())
    EXPECT_EQ(country->ImageIndex, country->ID());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountryTable,
    testing::Values(
        TTableCase{"tennis_general",
                   0,
                   0,
                   0,
                   247,
                   {1, 200, 201, 243, 245, 246, 249, 251},
                   {244, 247, 248, 250, 252, 253, 270},
                   {{201, "FRO", "Faroe Islands"},
                    {202, "GLD", ""},
                    {209, "ANU", ""},
                    {210, "CAL", ""},
                    {235, "PYF", "French Polynesia"},
                    {76, "GIN", "Guinee"},
                    {150, "ROU", ""}}},
        TTableCase{
            "squash_general", 1, 0, 0, 247, {252}, {244, 251, 247}, {{201, "FAE", ""}, {202, "GLD", ""}}},
        TTableCase{"badminton_general",
                   2,
                   0,
                   0,
                   267,
                   {247, 248, 250, 253, 254, 255, 256, 257, 270},
                   {244, 251, 252},
                   {{202, "GRL", "Greenland"},
                    {201, "FAE", ""},
                    {210, "NCL", ""},
                    {235, "TAH", "Tahiti"},
                    {247, "TPE.", "Chinese Taipei"},
                    {209, "ANU", ""}}},
        TTableCase{"table_tennis_general",
                   3,
                   0,
                   0,
                   246,
                   {},
                   {244, 247, 251, 252},
                   {{201, "FAR", ""}, {209, "AIA", ""}, {210, "CAL", ""}}},
        TTableCase{"general_org_83_has_qor", 0, 0, 83, 248, {244}, {}, {{244, "QOR", "QOR "}}},
        TTableCase{"general_org_141_has_qor", 4, 0, 141, 247, {244}, {}, {}},
        TTableCase{"general_org_82_has_none", 0, 0, 82, 247, {}, {244}, {}},
        TTableCase{"junior_edition_has_qor", 0, 2, 0, 248, {244}, {}, {}},
        TTableCase{"beach_edition_has_qor", 5, 8, 0, 247, {244}, {}, {}},
        TTableCase{"regional_edition_has_qor", 2, 5, 0, 268, {244, 247}, {}, {}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(Country, RowFieldsTrailingBlanksAndMissingISOCodes) {
  TScopedProgramContext scope;
  TTournament t;
  InitDefaultCountries(t);
  const struct {
    int32_t ID;
    const char* Name;
    const char* Korvel;
    const char* Code;
    const char* ISO;
  } rows[] = {
      {1, "Afghanistan", "AFG", "AFG", "AFG"},  {2, "Netherlands Antilles", "AHO", "AHO", "ANT"},
      {57, "England", "ENG", "ENG", ""},        {109, "Lebanon", "LIB", "LBN", "LBN"},
      {158, "Singapore", "SIN", "SGP", "SGP"},  {215, "French Guiana", "GUF", "FGU", "GUF"},
      {240, "Curaçao ", "CUW", "CUW", "CUW"},   {241, "Bonaire ", "BES", "BES", ""},
      {245, "Saint Helena ", "SHN", "SHN", ""}, {249, "Refugee Olympic Team", "EOR", "EOR", "EOR"},
  };
  for (const auto& row : rows) {
    const TCountry* country = t.Countries().ItemByID(row.ID);
    ASSERT_NE(country, nullptr) << row.ID;
    EXPECT_EQ(country->Name, QString::fromUtf8(row.Name));
    EXPECT_EQ(country->KorvelCode, QString::fromUtf8(row.Korvel));
    EXPECT_EQ(country->Code, QString::fromUtf8(row.Code));
    EXPECT_EQ(country->ISOCode, QString::fromUtf8(row.ISO));
  }
  // Look-ups trim only to test for blanks: the trailing blank is part of the name.
  EXPECT_EQ(t.Countries().FindName(QStringLiteral("Bonaire")), nullptr);
  EXPECT_EQ(t.Countries().FindName(QStringLiteral("BONAIRE ")), t.Countries().ItemByID(241));
  EXPECT_EQ(t.Countries().FindCode(QStringLiteral(" ")), nullptr);
  EXPECT_EQ(t.Countries().FindCode(QStringLiteral("ned")), t.Countries().ItemByID(131));
  EXPECT_EQ(t.Countries().FindKorvelCode(QStringLiteral("ROM")), t.Countries().ItemByID(150));
  EXPECT_EQ(t.Countries().FindISOCode(QStringLiteral("NLD")), t.Countries().ItemByID(131));
  EXPECT_EQ(t.Countries().FindISOCode(QString()), nullptr);  // rows without one stay unfound
}

TEST(Country, CountyTableSkips39And40) {
  TTournament t;
  InitDefaultCounties(t);
  ASSERT_EQ(t.Counties().Count(), 45);
  EXPECT_EQ(t.Counties()[37]->ID(), 38);
  EXPECT_EQ(t.Counties()[38]->ID(), 41);
  EXPECT_EQ(t.Counties().ItemByID(39), nullptr);
  EXPECT_EQ(t.Counties().ItemByID(40), nullptr);
  const struct {
    int32_t ID;
    const char* Name;
    const char* Code;
  } rows[] = {{1, "Avon", "AVO"},
              {5, "Channel Islands", "C.I"},
              {16, "Herefordshire & Worcestershire", "H&W"},
              {41, "Foreign", "FOR"},
              {47, "Wales South", "S.W"}};
  for (const auto& row : rows) {
    const TCountry* county = t.Counties().ItemByID(row.ID);
    ASSERT_NE(county, nullptr);
    EXPECT_EQ(county->Name, QString::fromUtf8(row.Name));
    EXPECT_EQ(county->Code, QString::fromUtf8(row.Code));
    EXPECT_EQ(county->ImageIndex, -1);
    EXPECT_TRUE(county->KorvelCode.isEmpty());
  }
}

TEST(Country, RefillKeepsReferencesByIDAndDropsVanishedRows) {
  TScopedProgramContext scope;
  TTournament t;
  t.SetSport(2);
  InitDefaultCounties(t);
  InitDefaultCountries(t);
  TPlayer* player = t.Players().Add();
  player->Country = t.Countries().ItemByID(131);
  player->RankingCountry = t.Countries().ItemByID(247);  // badminton only
  player->County = t.Counties().ItemByID(20);
  TClub* club = t.Clubs().Add();
  club->Country = t.Countries().ItemByID(71);

  t.SetSport(0);
  InitDefaultCounties(t);
  InitDefaultCountries(t);

  ASSERT_NE(player->Country, nullptr);
  EXPECT_EQ(player->Country, t.Countries().ItemByID(131));
  EXPECT_EQ(player->RankingCountry, nullptr);
  EXPECT_EQ(player->County, t.Counties().ItemByID(20));
  EXPECT_EQ(club->Country, t.Countries().ItemByID(71));
}

TEST(Country, SaveAndDeleteDoNothing) {
  TTournament t;
  InitDefaultCounties(t);
  int hooks = 0;
  t.OnSaveCountry = [&](TCountry*) { ++hooks; };
  t.OnDeleteCountry = [&](TCountry*) { ++hooks; };
  TCountry* county = t.Counties().ItemByID(1);
  county->Save();
  county->Delete();
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(t.Counties().ItemByID(1), county);
}

TEST(Country, ListSortsByFoldedName) {
  TTournament t;
  InitDefaultCountries(t);
  TCountryList list;
  for (int32_t id : {188, 131, 1, 240})
    list.Add(t.Countries().ItemByID(id));
  list.Sort();
  QStringList names;
  for (const TCountry* country : list)
    names << country->Name;
  EXPECT_EQ(names, QStringList({"Afghanistan", QString::fromUtf8("Curaçao "), "Netherlands", "USA"}));
}
