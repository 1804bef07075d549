#include "model/draws/roundnames.h"
#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct TWiredDraw {
  TTournament t;
  TDraw* draw = nullptr;
  TWiredDraw(int32_t drawType, int32_t size, const std::function<void(TDrawGenerator&)>& make,
             int32_t consolation = 0, const std::function<void(TDrawGenerator&)>& makeConsolation = {}) {
    draw = t.Draws().Add();
    draw->DrawType = drawType;
    draw->DrawSize = size;
    draw->Consolation = consolation;
    TDrawGenerator g;
    make(g);
    if (makeConsolation) {
      TDrawGenerator c;
      makeConsolation(c);
      for (int32_t i = 0; i < c.DBMatches.Count(); ++i) {
        const TDBMatch* r = c.DBMatches.Items(i);
        g.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
      }
      SetConsolationLoserTo(g.DBMatches);
    }
    WireDrawPositions(draw, g.DBMatches, t.Matches());
    draw->InitRoundNrs();
    draw->InitMatchNrs();
    draw->InitRoundNames();
  }
  TMatch* At(int32_t planning) const { return draw->MatchByPlanning(planning); }
};

TEST(RoundNames, EliminationWithPlayOffPlaces) {
  TWiredDraw w(1, 32, [](TDrawGenerator& g) { g.MakeProgressive(32, 1, 8, 0); });
  // 1001 is the final (sources 2001, 2002); 5001 the first round of 32.
  EXPECT_EQ(w.At(1001)->RoundNr, 5);
  EXPECT_EQ(w.At(1001)->RoundName, QStringLiteral("Final"));
  EXPECT_EQ(w.At(1001)->RoundNameID, rnFinal);
  EXPECT_EQ(w.At(2001)->RoundName, QStringLiteral("SF"));
  EXPECT_EQ(w.At(5001)->RoundName, QStringLiteral("R32"));
  EXPECT_EQ(w.At(5001)->RoundNr, 1);
  EXPECT_EQ(w.At(2005)->RoundName, QStringLiteral("5/8"));
  EXPECT_EQ(w.At(1005)->RoundName, QStringLiteral("5/6"));
  EXPECT_EQ(w.At(1003)->RoundName, QStringLiteral("3/4"));
  const QString before = w.At(3001)->RoundName;
  w.draw->InitRoundNames();
  EXPECT_EQ(w.At(3001)->RoundName, before);
}

TEST(RoundNames, MatchNumbersRunRoundByRoundWithoutGaps) {
  TWiredDraw w(1, 16, [](TDrawGenerator& g) { g.MakeProgressive(16, 1, 0, 0); });
  EXPECT_EQ(w.At(4001)->matchNr, 1);
  EXPECT_EQ(w.At(4008)->matchNr, 8);
  EXPECT_EQ(w.At(3001)->matchNr, 9);
  EXPECT_EQ(w.At(1001)->matchNr, 15);
  EXPECT_EQ(w.At(1001)->FixtureMatchNr, 15);
  EXPECT_EQ(w.At(5001)->matchNr, 0);
}

TEST(RoundNames, QualifyingAndFullFeedInConsolation) {
  TWiredDraw q(6, 32, [](TDrawGenerator& g) { g.MakeProgressive(32, 4, 0, 0); });
  EXPECT_EQ(q.At(5001)->RoundName, QStringLiteral("R1"));
  EXPECT_EQ(q.At(4001)->RoundName, QStringLiteral("R2"));

  TWiredDraw f(
      1, 16, [](TDrawGenerator& g) { g.MakeProgressive(16, 1, 0, 0); }, 3,
      [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(16, 8); });
  f.draw->InitRoundNames();
  EXPECT_EQ(f.At(104001)->RoundName, QStringLiteral("C-QF-Q"));
  EXPECT_EQ(f.At(103001)->RoundName, QStringLiteral("C-QF"));
  EXPECT_EQ(f.At(102001)->RoundName, QStringLiteral("C-SF"));
  EXPECT_EQ(f.At(101001)->RoundName, QStringLiteral("C-Final"));
  EXPECT_EQ(f.At(104001)->RoundNr, 1);
  EXPECT_EQ(f.At(101001)->RoundNr, 4);
}

TEST(RoundNames, RoundRobinRoundsNumbersAndReverseCells) {
  TWiredDraw w(2, 4, [](TDrawGenerator& g) { g.MakeRoundRobin(4, 1); });
  std::map<int32_t, int32_t> perRound;
  std::set<int32_t> numbers;
  for (TMatch* m : w.draw->Matches()) {
    if (!m->IsMatch())
      continue;
    ++perRound[m->RoundNr];
    numbers.insert(m->matchNr);
    TMatch* reverse = ReverseMatchOf(m);
    ASSERT_TRUE(reverse);
    EXPECT_EQ(reverse->matchNr, m->matchNr);
    EXPECT_EQ(reverse->RoundNr, m->RoundNr);
    EXPECT_EQ(m->RoundName, QStringLiteral("RR%1").arg(m->RoundNr));
  }
  EXPECT_EQ(perRound, (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(numbers, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));

  TWiredDraw odd(2, 5, [](TDrawGenerator& g) { g.MakeRoundRobin(5, 1); });
  std::map<int32_t, int32_t> oddRounds;
  for (TMatch* m : odd.draw->Matches())
    if (m->IsMatch())
      ++oddRounds[m->RoundNr];
  EXPECT_EQ(oddRounds, (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST(RoundNames, SwissLadderNumbersEveryPosition) {
  TWiredDraw w(17, 6, [](TDrawGenerator& g) { g.MakeSwissLadder(6, 3); });
  EXPECT_EQ(w.At(1000)->RoundNr, 0);
  EXPECT_EQ(w.At(3002)->RoundNr, 2);
  EXPECT_EQ(w.At(3002)->RoundName, QStringLiteral("2"));
  EXPECT_EQ(w.At(3000)->RoundName, QString());
}

TEST(RoundNames, ItemByDrawPlanningAndPlanningOrder) {
  TWiredDraw w(1, 4, [](TDrawGenerator& g) { g.MakeProgressive(4, 1, 0, 0); });
  TMatchList list;
  for (TMatch* m : w.draw->Matches())
    list.Add(m);
  EXPECT_EQ(ItemByDrawPlanning(list, w.draw->ID(), 2001), w.At(2001));
  EXPECT_EQ(ItemByDrawPlanning(list, w.draw->ID(), 0), nullptr);
  SortPlanning(list);
  EXPECT_EQ(list.First()->Planning(), 3004);
  EXPECT_EQ(list.Last()->Planning(), 1001);
}

}  // namespace
