#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A draw of the generator's layout with an entry on every line but the listed byes.
class DrawScenario {
 public:
  DrawScenario(int32_t drawType, int32_t size, int32_t consolation = 0, int32_t playOff = 0,
               std::set<int32_t> byeLines = {}) {
    TTournamentBuilder builder(t);
    event = builder.Event("MS");
    draw = t.Draws().Add();
    draw->DrawType = drawType;
    draw->DrawSize = size;
    draw->Consolation = consolation;
    draw->PlayOffSize = playOff;
    draw->SetDrawLoading(true);
    draw->SetEvent(event);
    TDrawGenerator g;
    g.MakeForDrawType(drawType, size, playOff, 1, 0, {});
    if (consolation) {
      TDrawGenerator c;
      c.MakeForConsolationType(consolation, size, 0, 0);
      for (int32_t i = 0; i < c.DBMatches.Count(); ++i) {
        const TDBMatch* r = c.DBMatches.Items(i);
        g.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
      }
      SetConsolationLoserTo(g.DBMatches);
    }
    WireDrawPositions(draw, g.DBMatches, t.Matches());
    const bool roundRobin = draw->IsRoundRobin();
    int32_t lineRound = 1;
    while ((1 << (lineRound - 1)) < size)
      ++lineRound;
    for (int32_t line = 1; line <= size; ++line) {
      if (byeLines.count(line))
        continue;
      TEntry* entry = builder.Entry(event);
      TPlayer* player = t.Players().Add();
      player->FirstName = QStringLiteral("First%1").arg(line);
      player->LastName = QStringLiteral("Last%1").arg(line);
      entry->SetPlayer1(player);
      lines[line] = entry;
      At(roundRobin ? line * 1000 : lineRound * 1000 + line)->SetEntry(entry);
    }
    draw->SetDrawLoading(false);
  }

  TMatch* At(int32_t planning) const {
    TMatch* match = draw->MatchByPlanning(planning);
    EXPECT_NE(match, nullptr) << planning;
    return match;
  }
  // Enters a result the way the result entry does.
  TMatch* Result(int32_t planning, int32_t winner, int32_t scoreStatus = 0) {
    TMatch* match = At(planning);
    match->SetWinner(winner);
    match->SetScoreStatus(scoreStatus);
    match->ProcessWinner();
    return match;
  }

  TTournament t;
  TEvent* event = nullptr;
  TDraw* draw = nullptr;
  std::map<int32_t, TEntry*> lines;
};

TEST(WinnerProcessing, WinnersMoveOnAndByesAreForwarded) {
  DrawScenario s(1, 8, 0, 0, {2});
  s.draw->ForwardByes();
  TMatch* first = s.At(3001);
  EXPECT_EQ(first->Winner(), 1);
  EXPECT_EQ(first->Entry(), s.lines[1]);
  EXPECT_EQ(s.At(2001)->Winner(), 0) << "the next round still waits for 3002";

  s.Result(3002, 2);
  EXPECT_EQ(s.At(3002)->Entry(), s.lines[4]);
  EXPECT_EQ(s.At(2001)->Entry1(), s.lines[1]);
  EXPECT_EQ(s.At(2001)->Entry2(), s.lines[4]);
  EXPECT_TRUE(s.At(2001)->IsPlayable());
  EXPECT_EQ(s.At(2001)->ReverseMatch(), nullptr) << "no consolation, no twin";
}

TEST(WinnerProcessing, ForwardByesLeavesRoundRobinsAlone) {
  DrawScenario s(2, 3, 0, 0, {2});
  s.draw->ForwardByes();
  for (TMatch* match : s.draw->Matches())
    EXPECT_EQ(match->Winner(), 0) << match->Planning();
}

TEST(WinnerProcessing, PlayOffReceivesTheLosers) {
  DrawScenario s(1, 8, 0, 4);
  for (int32_t m = 3001; m <= 3004; ++m)
    s.Result(m, 1);
  s.Result(2001, 1);
  s.Result(2002, 2);
  EXPECT_EQ(s.At(2003)->Entry(), s.lines[3]) << "semi-final loser waits for third place";
  EXPECT_EQ(s.At(2004)->Entry(), s.lines[5]);
  EXPECT_EQ(s.At(1003)->Entry1(), s.lines[3]);
  EXPECT_EQ(s.At(1003)->Entry2(), s.lines[5]);
  s.Result(1001, 2);
  EXPECT_EQ(s.At(1001)->Entry(), s.lines[7]);
  EXPECT_EQ(s.At(1002)->Entry(), s.lines[1]) << "runner-up";
}

TEST(WinnerProcessing, LoserForwardingAfterWalkoverFollowsTheStatusAndTheFlag) {
  struct Case {
    const char* name;
    int32_t scoreStatus;
    bool forwardLoser;
    bool placed;
  } cases[] = {
      {"played match", 0, false, true},
      {"walkover, not forwarded", 1, false, false},
      {"walkover, forwarded by hand", 1, true, true},
      {"retirement, not forwarded", 2, false, false},
      {"penalties always forward", 5, false, true},
      {"extra time always forwards", 14, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawScenario s(1, 8, 1);
    TMatch* match = s.At(3001);
    match->ForwardLoser = c.forwardLoser;
    s.Result(3001, 1, c.scoreStatus);
    TMatch* consolation = s.At(103001);
    EXPECT_EQ(consolation->Entry(), c.placed ? s.lines[2] : nullptr);
    EXPECT_EQ(consolation->Winner(), 2) << "the twin node records which side lost";
  }
}

TEST(WinnerProcessing, FirstMatchConsolationTakesOnlyWhoNeverWonARealMatch) {
  // Line 2 is a bye; 4005 is won by walkover.
  DrawScenario s(1, 16, 2, 0, {2});
  s.draw->ForwardByes();
  ASSERT_EQ(s.At(4001)->Entry(), s.lines[1]);

  s.Result(4002, 1);
  s.Result(4003, 1);
  s.Result(4004, 1);
  s.Result(4005, 1, 1);
  s.Result(4006, 1);
  EXPECT_EQ(s.At(105002)->Entry(), s.lines[4]) << "a first-round loser is placed";

  s.Result(3001, 2);  // line 1 (bye only) loses
  EXPECT_EQ(s.At(104002)->Entry(), s.lines[1]);

  s.Result(3002, 2);  // line 5 (a real win) loses
  EXPECT_EQ(s.At(104004)->Entry(), nullptr);
  EXPECT_TRUE(s.At(104004)->IsByeWinner());

  s.Result(3003, 2);  // line 9 (won by walkover) loses
  EXPECT_EQ(s.At(104006)->Entry(), s.lines[9]);
}

TEST(WinnerProcessing, RoundRobinMirrorCellTakesTheSwappedResult) {
  DrawScenario s(2, 3);
  TTournamentBuilder builder(s.t);
  TCourt* court = builder.Court();
  TMatch* cell = s.At(1003);
  cell->Scores.Set(1, 1, 6);
  cell->Scores.Set(1, 2, 4);
  cell->Scores.Set(2, 1, 6);
  cell->Scores.Set(2, 2, 2);
  cell->Scores.Set(2, 3, 5);
  cell->SetPlayTime(45000.5);
  cell->SetCourt(court);
  cell->SetDuration(75);
  s.Result(1003, 1, 2);

  TMatch* mirror = s.At(3001);
  ASSERT_EQ(cell->ReverseMatch(), mirror);
  EXPECT_EQ(mirror->Winner(), 2);
  EXPECT_EQ(mirror->Scores.Side1(1), 4);
  EXPECT_EQ(mirror->Scores.Side2(1), 6);
  EXPECT_EQ(mirror->Scores.Side1(2), 2);
  EXPECT_EQ(mirror->Scores.Side2(2), 6);
  EXPECT_EQ(mirror->Scores.TieBreak(2), 5);
  EXPECT_EQ(mirror->Scores.TieBreak(3), -1);
  EXPECT_EQ(mirror->PlayTime(), 45000.5);
  EXPECT_EQ(mirror->Court(), court);
  EXPECT_EQ(mirror->ScoreStatus(), 2);
  EXPECT_EQ(mirror->Duration(), 75);
  EXPECT_EQ(cell->Entry(), nullptr) << "grid cells hold no entry";
}

TEST(WinnerProcessing, ReverseMatchByDrawType) {
  struct Case {
    int32_t drawType, size, planning, reverse;
  } cases[] = {
      {2, 3, 1003, 3001}, {2, 3, 2001, 1002}, {8, 3, 1002, 0},
      {8, 3, 1005, 2004}, {4, 3, 1003, 0},    {9, 3, 1005, 0},
  };
  for (const Case& c : cases) {
    DrawScenario s(c.drawType, c.size);
    TMatch* match = s.At(c.planning);
    TMatch* reverse = match->ReverseMatch();
    EXPECT_EQ(reverse ? reverse->Planning() : 0, c.reverse) << c.drawType << " " << c.planning;
  }
}

TEST(WinnerProcessing, DoubleEliminationFixedNodes) {
  // The nodes the rule names, built by hand: the losers' bracket final 101001 feeds 3002,
  // the first final 2001 is played between 3001 and 3002 and feeds 1001.
  TTournament t;
  TTournamentBuilder b(t);
  TEvent* event = b.Event();
  TDraw* draw = t.Draws().Add();
  draw->DrawType = 18;
  draw->DrawSize = 4;
  draw->SetEvent(event);
  auto node = [&](int32_t planning) {
    TMatch* m = t.Matches().Add();
    m->SetPlanning(planning);
    m->SetDraw(draw);
    return m;
  };
  TMatch* a = node(102001);
  TMatch* c = node(102002);
  TMatch* losersFinal = node(101001);
  TMatch* winners = node(3001);
  TMatch* consWinner = node(3002);
  TMatch* final1 = node(2001);
  TMatch* champion = node(1001);
  losersFinal->SetSource1(a);
  losersFinal->SetSource2(c);
  a->SetWinnerTo(losersFinal);
  c->SetWinnerTo(losersFinal);
  consWinner->SetSource1(losersFinal);
  final1->SetSource1(winners);
  final1->SetSource2(consWinner);
  winners->SetWinnerTo(final1);
  consWinner->SetWinnerTo(final1);
  final1->SetWinnerTo(champion);
  champion->SetSource1(final1);
  TEntry* x = b.Entry(event);
  TEntry* y = b.Entry(event);
  TEntry* z = b.Entry(event);
  a->SetEntry(y);
  c->SetEntry(z);
  winners->SetEntry(x);

  losersFinal->SetWinner(1);
  losersFinal->ProcessWinner();
  EXPECT_EQ(consWinner->Entry(), y);

  champion->SetEntry(z);  // left over from an earlier result
  final1->SetWinner(1);
  final1->ProcessWinner();
  EXPECT_EQ(final1->Entry(), x);
  EXPECT_EQ(champion->Entry(), x) << "the unbeaten winner takes the title at once";
}

TEST(WinnerProcessing, ClearScoreFollowsByeChains) {
  DrawScenario s(1, 8, 0, 0, {2});
  s.draw->ForwardByes();
  ASSERT_EQ(s.At(3001)->Entry(), s.lines[1]);
  s.At(4001)->ClearScore();
  EXPECT_EQ(s.At(3001)->Entry(), nullptr);
  EXPECT_EQ(s.At(3001)->Winner(), 0);
}

// First-round consolation of 8 with line 2 a bye: the loser of 3002 reaches 102001 through
// the bye that 103001 became.
class ConsolationByeChain : public ::testing::Test {
 protected:
  ConsolationByeChain() : s(1, 8, 1, 0, {2}) {
    s.draw->ForwardByes();
    s.Result(3002, 1);
  }
  DrawScenario s;
};

TEST_F(ConsolationByeChain, LoserPassesTheBye) {
  EXPECT_TRUE(s.At(103001)->IsByeWinner());
  EXPECT_EQ(s.At(103002)->Entry(), s.lines[4]);
  EXPECT_EQ(s.At(102001)->Entry(), s.lines[4]);
}

TEST_F(ConsolationByeChain, ClearingTheResultClearsTheChain) {
  s.At(3002)->ReverseMatch()->ClearScore();
  EXPECT_EQ(s.At(103002)->Entry(), nullptr);
  EXPECT_EQ(s.At(102001)->Entry(), nullptr);
  EXPECT_EQ(s.At(102001)->Winner(), 0);
}

TEST_F(ConsolationByeChain, WinnerZeroTakesTheChainBackButLaterRoundsStay) {
  s.Result(3003, 1);
  s.Result(3004, 1);
  s.Result(2002, 1);
  s.Result(3002, 0);
  EXPECT_EQ(s.At(3002)->Entry(), nullptr);
  EXPECT_EQ(s.At(103002)->Entry(), nullptr);
  EXPECT_EQ(s.At(102001)->Entry(), nullptr) << "no stale loser past the bye";
  EXPECT_EQ(s.At(2002)->Entry(), s.lines[5]) << "the other half stays decided";
}

TEST_F(ConsolationByeChain, CorrectedWinnerReplacesTheLoserPastTheBye) {
  s.Result(3002, 2);
  EXPECT_EQ(s.At(3002)->Entry(), s.lines[4]);
  EXPECT_EQ(s.At(103002)->Entry(), s.lines[3]);
  EXPECT_EQ(s.At(102001)->Entry(), s.lines[3]);
  EXPECT_EQ(s.At(2001)->Entry2(), s.lines[4]);
}

// Walkover losers stay out of a first-round consolation; the match between their two empty
// lines is decided as a bye (a winner and nobody moving on), and the next round passes its
// opponent through as against any bye.
TEST(WinnerProcessing, ConsolationMatchOfTwoEmptyLinesIsABye) {
  DrawScenario s(1, 8, 1);
  s.Result(3001, 1, 1);
  s.Result(3002, 1, 1);
  for (int32_t line : {103001, 103002})
    EXPECT_EQ(s.At(line)->Entry(), nullptr) << line;
  EXPECT_TRUE(s.At(102001)->IsByeWinner());
  EXPECT_EQ(s.At(102001)->Entry(), nullptr);
  EXPECT_EQ(s.At(101001)->Winner(), 0) << "its other side is not known yet";

  s.Result(3003, 1);
  s.Result(3004, 1);
  s.Result(102002, 2);
  EXPECT_EQ(s.At(101001)->Entry(), s.lines[8]) << "through the bye";
  EXPECT_FALSE(s.At(101001)->IsByeWinner());
}

TEST(DrawStructureUpdate, RepechageTakesTheSemiFinalistsVictims) {
  DrawScenario s(1, 8, 6);
  s.Result(3001, 1);
  EXPECT_EQ(s.At(103001)->Entry(), s.lines[2]);
  EXPECT_EQ(s.At(103001)->Source1(), s.At(4001));
  EXPECT_EQ(s.At(4002)->LoserTo(), s.At(103001));
  s.Result(3002, 2);
  EXPECT_EQ(s.At(103002)->Entry(), s.lines[3]);
  s.Result(2001, 1);
  EXPECT_EQ(s.At(3002)->LoserTo(), s.At(102004));
  EXPECT_EQ(s.At(102004)->Entry(), s.lines[4]) << "the beaten semi-finalist";
  EXPECT_EQ(s.At(103001)->Entry(), s.lines[2]) << "earlier victims stay";
}

TEST(DrawStructureUpdate, OtherConsolationsAndReentryDoNothing) {
  DrawScenario s(1, 8, 3);
  const TMatch* before = s.At(4001)->LoserTo();
  s.draw->RunDrawStructureUpdate();
  EXPECT_EQ(s.At(4001)->LoserTo(), before);

  DrawScenario r(1, 8, 6);
  r.draw->IsUpdatingStructure = 1;
  r.At(3001)->SetWinner(1);
  r.At(3001)->SetEntry(r.lines[1]);
  r.draw->RunDrawStructureUpdate();
  EXPECT_EQ(r.At(103001)->Entry(), nullptr);
  r.draw->IsUpdatingStructure = 0;
}

TEST(DrawStructureUpdate, TriplePlateSendsLosersByMatchesPlayed) {
  DrawScenario s(1, 8, 5, 0, {2});
  s.draw->ForwardByes();
  EXPECT_EQ(s.At(3001)->Winner(), 1);
  EXPECT_EQ(s.At(4001)->LoserTo(), nullptr) << "a bye's match feeds no plate";
  s.Result(3002, 1);
  EXPECT_EQ(s.At(4003)->LoserTo(), s.At(103002));
  EXPECT_EQ(s.At(103002)->Entry(), s.lines[4]);
  s.Result(2001, 2);  // line 1, who only had a bye, loses: plate A
  EXPECT_EQ(s.At(3001)->LoserTo(), s.At(103001));
  EXPECT_EQ(s.At(103001)->Entry(), s.lines[1]);
  s.Result(3003, 1);
  s.Result(3004, 1);
  s.Result(2002, 1);  // line 7 played twice: plate B
  EXPECT_EQ(s.At(3004)->LoserTo(), s.At(203004));
  EXPECT_EQ(s.At(203004)->Entry(), s.lines[7]);
}

}  // namespace
