#include "foundation/programcontext.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/entrylist.h"
#include "model/people/entryrowcompare.h"
#include "model/vocabulary/organization.h"
#include "tests/model/events/eventfixture.h"

#include <gtest/gtest.h>

namespace {
class EntryRowCompare : public testing::Test, public TEventFixture {
 protected:
  EntryRowCompare() : FProfile(OrganizationProfile()) {
    Scope->Edition = edJX;
    OrganizationProfile().UseRankingCategories = false;
    Ms = Event(QStringLiteral("MS"));
    Ms->Gender = 1;
    Main = Stage(Ms, 1);
    Qual = Stage(Ms, 2);
  }
  ~EntryRowCompare() override { OrganizationProfile() = FProfile; }

  TEntry* Row(const char* last, TStage* stage, int32_t status = 0) {
    TPlayer* player = Player();
    player->LastName = QString::fromUtf8(last);
    player->Gender = 1;
    TEntry* entry = Entry(Ms, player);
    Place(entry, stage)->Status = status;
    return entry;
  }
  TEntryRowContext Context(int edition, TStage* stage) const { return {edition, Ms, stage, 7}; }
  static QStringList Names(const std::vector<TEntry*>& rows) {
    QStringList names;
    for (const TEntry* entry : rows)
      names << entry->Player1()->LastName;
    return names;
  }

  TScopedProgramContext Scope;
  TOrganizationProfile FProfile;
  TEvent* Ms = nullptr;
  TStage* Main = nullptr;
  TStage* Qual = nullptr;
};

TEST_F(EntryRowCompare, ProfessionalSeedTiesGoByStatusOrderOnlyOnQualifyingLists) {
  // Two unranked players without seed tie-breaks: equal until the status order or the name.
  int32_t early = 0, late = 0;
  for (int32_t status = 1; status < 40 && (early == 0 || late == 0); ++status) {
    if (early == 0 && StageEntryStatusOrder(status) < 100)
      early = status;
    else if (early != 0 && StageEntryStatusOrder(status) > StageEntryStatusOrder(early))
      late = status;
  }
  ASSERT_NE(late, 0);
  for (TStage* stage : {Main, Qual}) {
    TEntry* abe = Row("Abe", stage, late);
    TEntry* zed = Row("Zed", stage, early);
    std::vector<TEntry*> rows{abe, zed};
    SortEntryRows(rows, 202, true, Context(edRERUD, stage));
    EXPECT_EQ(Names(rows), stage == Qual ? (QStringList{"Zed", "Abe"}) : (QStringList{"Abe", "Zed"}))
        << stage->StageType;
  }
}

TEST_F(EntryRowCompare, DescendingReversesTheWholeChainAndTiesKeepTheStageOrder) {
  std::vector<TEntry*> rows{Row("Berg", Main), Row("Anders", Main), Row("Claes", Main)};
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Column;
    bool Ascending;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"name ascending", edJX, 4, true, {"Anders", "Berg", "Claes"}},
      {"name descending", edJX, 4, false, {"Claes", "Berg", "Anders"}},
      {"professional name column 1", edRERUD, 1, true, {"Anders", "Berg", "Claes"}},
      {"equal dates of birth keep the stage's order", edJX, 14, true, {"Berg", "Anders", "Claes"}},
      {"and so they do descending", edJX, 14, false, {"Berg", "Anders", "Claes"}},
      {"a column without a rule leaves the rows alone", edRERUD, 9, true, {"Berg", "Anders", "Claes"}},
      {"regional column without a rule", edMVJX, 9, true, {"Berg", "Anders", "Claes"}},
      {"wheelchair sign-in column, equal acceptance keeps the order", edZIVOVA, 22, true, {"Berg", "Anders", "Claes"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TEntry*> sorted = rows;
    SortEntryRows(sorted, c.Column, c.Ascending, Context(c.Edition, Main));
    EXPECT_EQ(Names(sorted), c.Expected);
  }
}

TEST_F(EntryRowCompare, ProfessionalLuckyLosersRankedClassFirst) {
  TEntry* unranked = Row("Anders", Main);
  TEntry* ranked = Row("Berg", Main);
  ranked->Player1()->Ranking1 = 50;
  TEntry* pro = Row("Claes", Main);
  pro->Player1()->ProRanking1 = 300;
  std::vector<TEntry*> rows{unranked, ranked, pro};
  SortEntryRows(rows, 205, true, Context(edRERUD, Main));
  EXPECT_EQ(Names(rows), (QStringList{"Claes", "Berg", "Anders"}));
  EXPECT_LT(CompareEntryRows(pro, unranked, 206, Context(edRERUD, Main)), 0);
}

TEST_F(EntryRowCompare, MissingDataComparesEqual) {
  TEntry* a = Row("Anders", Main);
  TEntry* b = Row("Berg", Main);
  EXPECT_LT(CompareEntryRows(a, b, 4, Context(edJX, Main)), 0);
  EXPECT_EQ(CompareEntryRows(a, nullptr, 4, Context(edJX, Main)), 0);
  EXPECT_EQ(CompareEntryRows(a, b, 4, TEntryRowContext{edJX, nullptr, Main, 0}), 0);
}

TEST_F(EntryRowCompare, RulesPerEditionAndColumn) {
  struct TCase {
    int Edition;
    int32_t Column;
    bool HasRule;
  };
  const TCase cases[] = {
      {edJX, 2, true},       {edRERUD, 2, false},   {edJX, 209, true},   {edRERUD, 201, true},
      {edDEZURA, 201, false}, {edMVJX, 7, true},     {edRERUD, 7, false}, {edZIVOVA, 22, true},
      {edZIVOVA, 71, true},  {edRUREDI, 83, true},  {edZIVOVA, 89, true}, {edRURODE, 41, true},
      {edMVJX, 207, true},   {edMVJX, 3, false},    {99, 10, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(HasEntryRowRule(c.Edition, c.Column), c.HasRule) << c.Edition << " " << c.Column;
}

TEST(EntrySortKeyTexts, FederationCaptionsNameTheKey) {
  struct TCase {
    int Edition;
    int32_t Column;
    const char* Expected;
  };
  const TCase cases[] = {
      {edJX, 4, ""},
      {edRERUD, 4, "Name"},
      {edRERUD, 202, "Seed Ranking"},
      {edRURODE, 202, "Seed Ranking Points"},
      {edDEZURA, 14, "Date of Birth"},
      {edZIVOVA, 19, "Nationality"},
      {edRUREDI, 71, "Accept. Method and Ranking"},
      {edRURODE, 22, "Accept. Method and Ranking Points"},
      {edMVJX, 29, "Order"},
      {edRERUD, 29, "QOR Order"},
      {edZIVOVA, 89, "Quad"},
      {edRERUD, 201, "Chip Number"},
      {edDEZURA, 208, "Draw Status"},
      {edMVJX, 206, "Lucky Loser"},
      {edRERUD, 13, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(EntrySortKeyText(c.Edition, c.Column), QString::fromLatin1(c.Expected)) << c.Edition << " " << c.Column;
}

}  // namespace
