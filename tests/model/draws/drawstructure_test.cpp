#include "model/draws/drawstructure.h"
#include "model/draws/drawgenerator.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TDraw* Wired(TTournament& t, int32_t drawType, int32_t size, TDrawGenerator& g) {
  TDraw* draw = t.Draws().Add();
  draw->DrawType = drawType;
  draw->DrawSize = size;
  WireDrawPositions(draw, g.DBMatches, t.Matches());
  return draw;
}

TEST(DrawStructure, RemoveConsolationClearsFeedsAndKeepsTheMainDraw) {
  TTournament t;
  TDrawGenerator g, c;
  g.MakeProgressive(8, 1, 0, 0);
  c.MakeConsolationFirstRound(8);
  for (int32_t i = 0; i < c.DBMatches.Count(); ++i) {
    const TDBMatch* r = c.DBMatches.Items(i);
    g.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
  }
  SetConsolationLoserTo(g.DBMatches);
  TDraw* draw = Wired(t, 1, 8, g);
  ASSERT_EQ(draw->Matches().Count(), 22);
  ASSERT_TRUE(draw->MatchByPlanning(4001)->LoserTo());
  draw->RemoveConsolation();
  EXPECT_EQ(draw->Matches().Count(), 15);
  EXPECT_EQ(draw->MatchByPlanning(4001)->LoserTo(), nullptr);
  EXPECT_EQ(draw->MatchByPlanning(101001), nullptr);
  EXPECT_FALSE(draw->DrawLoading());
}

TEST(DrawStructure, ScheduledFixtureOfAnOddGroupPlaysTwoMatchesARound) {
  TTournament t;
  TDrawGenerator g;
  g.MakeRoundRobin(5, 1);
  TDraw* draw = Wired(t, 2, 5, g);
  draw->GenerateScheduledFixture();
  std::map<int32_t, int32_t> perRound;
  for (TMatch* m : draw->Matches())
    if (m->IsMatch())
      ++perRound[m->RoundNr];
  EXPECT_EQ(perRound, (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

}  // namespace
