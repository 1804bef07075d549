#include "app/roster/entrycolumnsets.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"

#include <gtest/gtest.h>

namespace {

class EntryColumnSets : public ::testing::Test {
 protected:
  // The sets of the stage types under an edition, as the lists would get them.
  std::vector<TEntryColumnSet> Build(int edition, int32_t matchType, const std::vector<int32_t>& stageTypes,
                                     const TEntryColumnSettings* general = nullptr) {
    Program().Edition = edition;
    Catalogue.InitEntryColumns();
    TEntryColumnSettings settings = general ? *general : TEntryColumnSettings{};
    settings.Edition = edition;
    return BuildEntryColumns(settings, Catalogue, matchType, stageTypes, false);
  }
  static std::vector<int32_t> IDs(const TEntryColumnSet& set) {
    std::vector<int32_t> ids;
    for (const TEntryColumnDef& def : set)
      ids.push_back(def.ColumnID);
    return ids;
  }
  static QStringList CaptionsOf(const TEntryColumnSet& set, int32_t id) {
    QStringList captions;
    for (const TEntryColumnDef& def : set)
      if (def.ColumnID == id)
        captions << def.Caption;
    return captions;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TReportColumns Catalogue{&T};
};

TEST_F(EntryColumnSets, FederationLayoutsPerStageTypeAndMatchType) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t MatchType;
    std::vector<int32_t> StageTypes;
    size_t Stage;
    std::vector<int32_t> Expected;
  };
  const TCase cases[] = {
      {"professional men's singles, qualifying stage", edRERUD, 1, {1, 2}, 1,
       {1, 57, 70, 201, 4, 19, 14, 29, 44, 115, 45, 33, 22, 28, 24, 208, 109, 25, 202}},
      {"professional, excluded stage gets the member id", edRERUD, 1, {9999}, 0,
       {1, 57, 70, 7, 4, 19, 14, 29, 22, 207, 208}},
      {"wheelchair quad singles: 85, neither 88 nor 105", edZIVOVA, 7, {1}, 0,
       {1, 57, 70, 4, 19, 13, 14, 89, 90, 29, 22, 85, 24, 207, 87, 25, 202}},
      {"wheelchair quad doubles: 86 and 105", edZIVOVA, 17, {1}, 0,
       {1, 57, 70, 4, 19, 13, 14, 89, 90, 29, 22, 86, 24, 207, 87, 105, 25, 202}},
      {"beach quad singles: common part only", edRURODE, 7, {1}, 0, {1, 57, 70, 201, 4, 19, 13, 14}},
      {"beach quad doubles: common part only", edRURODE, 17, {1}, 0, {1, 57, 70, 201, 4, 19, 13, 14}},
      {"juniors doubles main draw: 62 and 63 twice", edDEZURA, 3, {1}, 0,
       {1, 57, 70, 4, 19, 14, 29, 62, 63, 22, 65, 24, 207, 62, 63, 25, 202}},
      {"seniors singles consolation: point columns twice", edRUREDI, 1, {5}, 0,
       {1, 57, 70, 3, 4, 19, 14, 83, 115, 115, 47, 73, 73, 74, 74, 202}},
      {"regional, an event of no layout's match type", edMVJX, 7, {1}, 0, {1, 57, 70, 4, 19, 14}},
      {"a stage type no row names gets the 'all' columns", edRERUD, 1, {99}, 0, {1, 57, 70, 4, 19, 14}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TEntryColumnSet> sets = Build(c.Edition, c.MatchType, c.StageTypes);
    ASSERT_EQ(sets.size(), c.StageTypes.size());
    EXPECT_EQ(IDs(sets[c.Stage]), c.Expected);
  }
}

TEST_F(EntryColumnSets, CaptionsSetInABuildHoldForLaterCopiesOnly) {
  // Column 33 reads "SR" for women and "PR" for men, one build after the other.
  EXPECT_EQ(CaptionsOf(Build(edRERUD, 2, {1})[0], 33), QStringList{"SR"});
  EXPECT_EQ(CaptionsOf(Build(edRERUD, 1, {1})[0], 33), QStringList{"PR"});
  // The juniors' doubles captions hold for the second copies of 62 and 63 too.
  const TEntryColumnSet doubles = Build(edDEZURA, 3, {1})[0];
  EXPECT_EQ(CaptionsOf(doubles, 62), (QStringList{"Junior\rRank\r7 day", "Junior\rRank\r7 day"}));
  EXPECT_EQ(CaptionsOf(doubles, 63), (QStringList{"Pro\rRank\r7 day", "Pro\rRank\r7 day"}));
  // The next build starts again from the catalogue: singles show the standard 63.
  EXPECT_EQ(CaptionsOf(Build(edDEZURA, 1, {1})[0], 63), QStringList{"Seed\rRank\rPro"});
  EXPECT_EQ(CaptionsOf(Build(edDEZURA, 1, {1})[0], 19), QStringList{"Nat"});
}

TEST_F(EntryColumnSets, FixedWidthsOfTheIconColumns) {
  const TEntryColumnSet federation = Build(edRUREDI, 1, {1})[0];
  EXPECT_EQ(federation[0].FixedWidth, 20);  // 1
  EXPECT_EQ(federation[1].FixedWidth, 17);  // 57
  EXPECT_EQ(federation[3].FixedWidth, 17);  // 3
  EXPECT_EQ(federation[4].FixedWidth, 0);   // 4
  const TEntryColumnSet general = Build(edJX, 1, {1})[0];
  for (const TEntryColumnDef& def : general)
    EXPECT_EQ(def.FixedWidth, (def.ColumnID == 1 || def.ColumnID == 2 || def.ColumnID == 3 || def.ColumnID == 98)
                                  ? 20
                                  : 0)
        << def.ColumnID;
}

TEST_F(EntryColumnSets, GeneralEditionLeavesSeedOutWhereNoDrawCanBe) {
  const std::vector<TEntryColumnSet> sets = Build(edJX, 1, {1, 3, 9998, 9999, 2});
  const bool expected[] = {true, false, false, false, true};
  for (size_t i = 0; i < sets.size(); ++i)
    EXPECT_EQ(!CaptionsOf(sets[i], 202).isEmpty(), expected[i]) << i;
}

TEST_F(EntryColumnSets, GeneralColumnsByOrganizationAndSport) {
  struct TCase {
    const char* Name;
    TEntryColumnSettings Settings;
    std::vector<int32_t> Expected;
  };
  TEntryColumnSettings plain;
  plain.UseClubs = plain.UseLevels = plain.UseRatings = plain.UseRankings = plain.UsePoints = false;
  TEntryColumnSettings judo = plain;
  judo.Sport = 13;
  TEntryColumnSettings org52 = plain;
  org52.Organization = 52;
  TEntryColumnSettings full;
  full.UsePlayerValidation = full.UseOnlineSignIn = full.UseZRP = full.UseUTR = true;
  const TCase cases[] = {
      {"switches off", plain, {1, 2, 98, 3, 4, 202, 203, 29, 13, 14, 19, 20}},
      {"judo: weights, no order", judo, {1, 2, 98, 3, 4, 151, 49, 202, 203, 13, 14, 19, 20}},
      {"organization 52 has its own list", org52, {1, 2, 98, 3, 4, 7, 202, 203, 9, 83, 91, 92, 82, 81, 13, 15, 16, 19, 20}},
      {"every switch on",
       full,
       {1, 2, 57, 98, 3, 4, 202, 203, 29, 9, 22, 10, 11, 12, 115, 116, 117, 118, 119, 13, 14, 15, 16, 17, 19, 20}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(GeneralEntryColumnIDs(c.Settings, false), c.Expected);
  }
}

TEST_F(EntryColumnSets, StandardListOfTheTournament) {
  Program().Edition = edJX;
  Catalogue.InitEntryColumns();
  TEntryColumnSettings lta;
  lta.Organization = 17;
  lta.UseClubs = lta.UseRankings = lta.UsePoints = lta.UseRatings = false;
  const TEntryColumnSet set = InitEntryColumns(lta, Catalogue);
  std::vector<int32_t> ids = IDs(set);
  // Columns the catalogue lacks add nothing; the LTA's level column reads "Rating".
  EXPECT_EQ(CaptionsOf(set, 9), QStringList{"Rating"});
  EXPECT_NE(std::find(ids.begin(), ids.end(), 28), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), 59), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 16), ids.end());
  TEntryColumnSettings org52;
  org52.Organization = 52;
  org52.UsePoints = false;
  EXPECT_EQ(IDs(InitEntryColumns(org52, Catalogue)),
            (std::vector<int32_t>{1, 2, 98, 3, 4, 7, 202, 203, 9, 83, 91, 92, 82, 81, 13, 15, 16, 19, 20}));
}

TEST_F(EntryColumnSets, StageTypeHelpersAndSortColumn) {
  std::vector<TEntryColumnSet> sets(3);
  const TEntryColumnDef column{4, QStringLiteral("Name"), 135, taLeftJustify, 0};
  AddEntryColumnToStageType(column, 2, {1, 2, 2}, sets);
  AddEntryColumnToStageType(column, 77, {1, 2, 2}, sets);
  EXPECT_EQ(sets[0].size(), 0u);
  EXPECT_EQ(sets[1].size(), 1u);
  EXPECT_EQ(sets[2].size(), 1u);
  EXPECT_EQ(EntryColumnIDText({1, 2, 98}), QStringLiteral("1-2-98-"));
  EXPECT_EQ(ClampedSortColumn(25, 18), 17);
  EXPECT_EQ(ClampedSortColumn(5, 18), 5);
}

}  // namespace
