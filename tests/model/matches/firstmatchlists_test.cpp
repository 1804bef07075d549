#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/firstmatch.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// A knock-out of four: the first semi-final (2001) is scheduled, the second is not.
class FirstMatchLists : public ::testing::Test {
 protected:
  FirstMatchLists() {
    scope->Edition = edJX;
    TEvent* event = b.Event("MS");
    TDraw* draw = b.KnockOut(event, 4);
    for (int32_t k = 0; k < 4; ++k) {
      P[k] = t.Players().Add();
      draw->MatchByPlanning(3001 + k)->Entry()->SetPlayer1(P[k]);
    }
    P[0]->Email = QStringLiteral("first@example.org");
    P[2]->Email = QStringLiteral("   ");
    Semi = draw->MatchByPlanning(2001);
    Semi->SetPlayTime(EncodeDate(2026, 7, 1) + 0.5);
    t.ClassifyAllMatches();
  }

  const TPlayerList& List(std::initializer_list<int> players) {
    Chosen.Clear();
    for (int k : players)
      Chosen.Add(P[k]);
    return Chosen;
  }

  TScopedProgramContext scope;
  TTournament t;
  TTournamentBuilder b{t};
  TPlayer* P[4] = {};
  TMatch* Semi = nullptr;
  TPlayerList Chosen;
};

}  // namespace

TEST_F(FirstMatchLists, EveryoneStartsEmptyAndOnlyTheListedMakeRecords) {
  P[3]->MakeFirstMatches(false);
  ASSERT_FALSE(P[3]->FirstMatches.empty());

  t.MakeFirstMatchList(List({0, 2}), false, false);
  EXPECT_EQ(P[0]->FirstMatches.size(), 1u);
  EXPECT_EQ(P[0]->FirstMatches[0]->Match, Semi);
  EXPECT_EQ(P[2]->FirstMatches.size(), 1u);
  EXPECT_EQ(P[2]->FirstMatches[0]->Status, fmNotScheduled);
  EXPECT_TRUE(P[3]->FirstMatches.empty()) << "records of players not listed are cleared";
  EXPECT_FALSE(Semi->IsPlayerWarned(P[0]));
}

TEST_F(FirstMatchLists, EmailOnlySkipsPlayersWithoutAnAddressAndWarnedMarksTheMatch) {
  t.MakeFirstMatchList(List({0, 1, 2}), true, true);
  EXPECT_EQ(P[0]->FirstMatches.size(), 1u);
  EXPECT_TRUE(P[1]->FirstMatches.empty()) << "no address";
  EXPECT_TRUE(P[2]->FirstMatches.empty()) << "an address of blanks is none";
  EXPECT_TRUE(Semi->IsPlayerWarned(P[0]));
  EXPECT_FALSE(Semi->IsPlayerWarned(P[1]));
}

TEST_F(FirstMatchLists, NotWarnedListsScheduledMatchesOfListedPlayersNotYetWarned) {
  t.MakeNotWarnedList(List({0, 1, 2}));
  for (int k : {0, 1}) {
    ASSERT_EQ(P[k]->FirstMatches.size(), 1u) << k;
    EXPECT_EQ(P[k]->FirstMatches[0]->Match, Semi);
    EXPECT_EQ(P[k]->FirstMatches[0]->Status, fmScheduled);
    EXPECT_EQ(P[k]->FirstMatches[0]->Entry->Player1(), P[k]);
  }
  EXPECT_TRUE(P[2]->FirstMatches.empty()) << "the second semi-final is not scheduled";
  EXPECT_TRUE(P[3]->FirstMatches.empty()) << "not listed";

  Semi->SetPlayerWarned(P[0], true);
  t.MakeNotWarnedList(List({0, 1}));
  EXPECT_TRUE(P[0]->FirstMatches.empty()) << "already warned";
  EXPECT_EQ(P[1]->FirstMatches.size(), 1u);
}
