#include "drawmakerfixture.h"

namespace {

// Which seed places of the fill order are drawn among each other: the seed group of each
// place, written as the first place (counted from 1) of its group.
struct TSeedGroupCase {
  const char* Name;
  int32_t Sport, Organization;
  int32_t DrawType, Draws, Size, EndSize;
  int32_t Seeds;
  int32_t Optimization;
  bool UseSeedGroups;
  const char* Groups;
};

class SeedGroups : public TDrawMakerFixture, public ::testing::WithParamInterface<TSeedGroupCase> {};

TEST_P(SeedGroups, OfTheFillPlaces) {
  const TSeedGroupCase& c = GetParam();
  Sport(c.Sport, c.Organization);
  for (int32_t d = 0; d < c.Draws; ++d)
    Draw(c.DrawType, c.Size, c.EndSize, d == 0 ? "A" : "B");
  Entries(c.Draws * c.Size, c.Seeds);
  auto maker = Maker();
  maker->SeparationOptimization = c.Optimization;
  maker->UseSeedGroups = c.UseSeedGroups;
  maker->Execute(1);
  QStringList groups;
  const QStringList expected = QString::fromUtf8(c.Groups).split(u' ');
  for (int32_t k = 0; k < expected.size() && k < maker->MatchPlaceHolders.Count(); ++k)
    groups << QString::number(maker->MatchPlaceHolders.Items(k)->SeedGroup);
  EXPECT_EQ(groups.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

constexpr int32_t Tennis = 0, Squash = 1, Badminton = 2, TableTennis = 3;

INSTANTIATE_TEST_SUITE_P(
    DrawMaker, SeedGroups,
    ::testing::Values(
        TSeedGroupCase{"TennisBlocks", Tennis, 0, 1, 1, 32, 0, 16, 2, true,
                       "1 2 3 3 5 5 5 5 9 9 9 9 13 13 13 13 17 18"},
        TSeedGroupCase{"TennisBlocksOfOrganization99", Tennis, 99, 1, 1, 32, 0, 20, 2, true,
                       "1 2 3 3 5 5 5 5 9 9 9 9 9 9 9 9 17 17 17 17 21"},
        TSeedGroupCase{"TennisGroupsDrawLaterRoundsAmongAll", Tennis, 0, 2, 4, 4, 0, 16, 2, true,
                       "1 2 3 3 5 5 5 5 9 9 9 9 13 13 13 13"},
        TSeedGroupCase{"TennisGroupsOfOrganization17KeepTheFirstRound", Tennis, 17, 2, 4, 4, 0, 16, 2, true,
                       "1 2 3 4 5 5 5 5 9 9 9 9 13 13 13 13"},
        TSeedGroupCase{"TennisQualifyingFixesOneSeedPerSection", Tennis, 0, 6, 1, 32, 4, 8, 2, true,
                       "1 2 3 4 5 5 5 5 9"},
        TSeedGroupCase{"BadmintonQualifyingPairsTheLaterSeeds", Badminton, 0, 6, 1, 32, 4, 8, 2, true,
                       "1 2 3 4 5 5 7 7 9"},
        TSeedGroupCase{"BadmintonEightSeeds", Badminton, 0, 1, 1, 32, 0, 8, 2, true, "1 2 3 3 5 5 5 5 9"},
        TSeedGroupCase{"BadmintonSixSeeds", Badminton, 0, 1, 1, 32, 0, 6, 2, true, "1 2 3 3 5 5 7 8"},
        TSeedGroupCase{"BadmintonOrganization2OptimalKeepsSeedThree", Badminton, 2, 1, 1, 32, 0, 8, 2, true,
                       "1 2 3 4 5 5 5 5"},
        TSeedGroupCase{"BadmintonTwoKnockOutsPairTheSecondSeeds", Badminton, 0, 1, 2, 8, 0, 6, 2, true,
                       "1 2 3 3 5 6"},
        TSeedGroupCase{"TableTennisEightLines", TableTennis, 0, 1, 1, 8, 0, 8, 2, true, "1 2 3 3 5 6 7 8"},
        TSeedGroupCase{"TableTennisSixteenLines", TableTennis, 0, 1, 1, 16, 0, 8, 2, true, "1 2 3 3 5 5 5 5"},
        TSeedGroupCase{"TableTennisSixGroupsInTwoBlocks", TableTennis, 0, 2, 6, 2, 0, 12, 2, true,
                       "1 2 3 4 5 6 7 7 7 10 10 10"},
        TSeedGroupCase{"TableTennisSevenGroupsInBlocksOfFourAndThree", TableTennis, 0, 2, 7, 3, 0, 21, 2,
                       true, "1 2 3 4 5 6 7 8 8 8 8 12 12 12 15 15 15 15 19 19 19"},
        TSeedGroupCase{"SquashWithSeedGroups", Squash, 0, 1, 1, 16, 0, 8, 2, true, "1 2 3 3 5 5 5 5"},
        TSeedGroupCase{"SquashWithoutSeedGroups", Squash, 0, 1, 1, 16, 0, 8, 2, false, "1 2 3 4 5 6 7 8"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
