#include "model/matches/match.h"

#include "model/draws/entrystats.h"
#include "model/matches/matchplayorder.h"
#include "tests/model/matches/tiefixture.h"

#include <gtest/gtest.h>

namespace {

class Ties : public ::testing::Test, public TTieFixture {};

void Define(TTournament& t, TEvent* event, int32_t type, int32_t number, int32_t order) {
  TEventSubMatch* definition = t.EventSubMatches().Add();
  definition->MatchType = type;
  definition->MatchTypeNo = number;
  definition->matchOrder = order;
  definition->SetEvent(event);
}

// "MS:1 MD1:3": each rubber's type name and play order, in the tie's list order.
QString Rubbers(const TMatch* tie) {
  QStringList items;
  for (const TSubMatch* rubber : tie->SubMatches())
    items << QStringLiteral("%1:%2").arg(rubber->MatchTypeName()).arg(rubber->MatchOrder);
  return items.join(QLatin1Char(' '));
}

TEST_F(Ties, CreatesRubbersInTypeOrderWithTheDefinitionsPlayOrder) {
  Define(T, Event, 5, 0, 1);
  Define(T, Event, 3, 2, 2);
  Define(T, Event, 1, 0, 3);
  Define(T, Event, 3, 1, 4);
  Define(T, Event, 7, 0, 5);  // a type that is never created
  Tie->CreateSubMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("XD:1 MD2:2 MS:3 MD1:4"));
  for (const TSubMatch* rubber : Tie->SubMatches()) {
    EXPECT_FALSE(rubber->Code.isEmpty());
    EXPECT_EQ(rubber->ID(), 0);
  }
  EXPECT_NE(Tie->SubMatches()[0]->Code, Tie->SubMatches()[1]->Code);
  // Created in type order, so the collection holds them that way.
  EXPECT_EQ(T.SubMatches()[0]->MatchType, 1);
  EXPECT_EQ(T.SubMatches()[3]->MatchType, 5);
}

TEST_F(Ties, SecondDoublesDefinitionRenumbersTheOnlyRubberAndAddsTheSecond) {
  TRecordingSink sink(T);
  TSubMatch* existing = Rubber(3, 0);
  existing->SetID(6);
  existing->MatchOrder = 1;
  Define(T, Event, 3, 1, 1);
  Define(T, Event, 3, 2, 2);
  Tie->CreateSubMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("MD1:1 MD2:2"));
  EXPECT_EQ(Tie->SubMatches()[0], existing);
  // The stored rubber is written under its new number; the new one is left to the caller.
  EXPECT_EQ(sink.Lines, QStringList{QStringLiteral("save SubMatch 6")});
}

TEST_F(Ties, DefinitionsRemovedTakeOnlyUnplayedRubbersAboveTheirCount) {
  const struct {
    const char* Name;
    bool PlayerInMD2;
    int32_t WinnerOfMD2;
    const char* Left;
  } rows[] = {
      {"empty MD2 goes", false, 0, "MD1:0"},
      {"MD2 with a player stays", true, 0, "MD1:0 MD2:0"},
      {"MD2 with a winner stays", false, 1, "MD1:0 MD2:0"},
  };
  for (const auto& row : rows) {
    TTieFixture f;
    TSubMatch* md1 = f.Rubber(3, 1);
    TSubMatch* md2 = f.Rubber(3, 2);
    md1->SetTeam1Player1(f.Build.Person("P"));
    if (row.PlayerInMD2)
      md2->SetTeam2Player3(f.Build.Person("Q"));
    md2->Winner = row.WinnerOfMD2;
    Define(f.T, f.Event, 3, 0, 1);
    f.Tie->CreateSubMatches();
    EXPECT_EQ(Rubbers(f.Tie), QString::fromLatin1(row.Left)) << row.Name;
  }
  // Without any definition of the type every unplayed rubber of it goes, numbers aside.
  TSubMatch* ws = Rubber(2, 0);
  Rubber(2, 1)->Winner = 2;
  Tie->CreateSubMatches();
  EXPECT_FALSE(Tie->SubMatches().Contains(ws));
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("WS1:0"));
}

TEST_F(Ties, DrawCreatesTheRubbersOfEveryRealMatch) {
  Define(T, Event, 1, 0, 1);
  Draw->CreateSubMatches();
  // The pairing once: neither its mirror cell nor the positions are matches.
  EXPECT_EQ(T.SubMatches().Count(), 1);
  EXPECT_EQ(Tie->SubMatches().Count(), 1);
}

// A five-type tie: MS, WS, MD, WD and XD, each with a player of its own unless shared.
struct TFiveTypes {
  explicit TFiveTypes(TTieFixture& f) {
    for (int32_t type = 1; type <= 5; ++type) {
      TSubMatch* rubber = f.Rubber(type);
      rubber->SetTeam1Player1(f.Build.Person("P"));
      Rubbers[type] = rubber;
    }
  }
  TSubMatch* Rubbers[6] = {};
};

TEST_F(Ties, AutoOrderTakesTheFirstCandidateWithoutBackToBackPlayers) {
  TFiveTypes five(*this);
  Tie->AutoOrderMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("MD:1 WS:2 MS:3 WD:4 XD:5"));

  // MD and WS share a player: the candidates that put them side by side are passed over.
  five.Rubbers[2]->SetTeam2Player1(five.Rubbers[3]->Team1Player1());
  Tie->AutoOrderMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("XD:1 WS:2 MS:3 WD:4 MD:5"));
}

TEST_F(Ties, AutoOrderFallsBackToTheDefaultAndSavesOnlyChanges) {
  TRecordingSink sink(T);
  TFiveTypes five(*this);
  TPlayer* everywhere = Build.Person("All");
  for (int32_t type = 1; type <= 5; ++type) {
    five.Rubbers[type]->SetTeam2Player1(everywhere);
    five.Rubbers[type]->SetID(type);
  }
  five.Rubbers[1]->MatchOrder = 1;
  sink.TakeLines();
  Tie->AutoOrderMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("MS:1 WS:2 MD:3 WD:4 XD:5"));
  EXPECT_EQ(sink.TakeLines().size(), 4);  // MS already had its place
}

TEST_F(Ties, AutoOrderOfThreeSinglesAndTwoDoubles) {
  const struct {
    int32_t Singles, Doubles;
    bool SharedS2D1;
    const char* Order;
  } rows[] = {
      {1, 3, false, "MS1:1 MD1:2 MS2:3 MD2:4 MS3:5"},
      {2, 4, false, "WS1:1 WD1:2 WS2:3 WD2:4 WS3:5"},
      {1, 3, true, "MS1:1 MS2:2 MD2:3 MS3:4 MD1:5"},
  };
  for (const auto& row : rows) {
    TTieFixture f;
    TSubMatch* rubbers[5] = {f.Rubber(row.Singles, 1), f.Rubber(row.Singles, 2), f.Rubber(row.Singles, 3),
                             f.Rubber(row.Doubles, 1), f.Rubber(row.Doubles, 2)};
    for (TSubMatch* rubber : rubbers)
      rubber->SetTeam1Player1(f.Build.Person("P"));
    if (row.SharedS2D1)
      rubbers[3]->SetTeam2Player1(rubbers[1]->Team1Player1());
    f.Tie->AutoOrderMatches();
    EXPECT_EQ(Rubbers(f.Tie), QString::fromLatin1(row.Order));
  }
}

TEST_F(Ties, AutoOrderLeavesOtherCompositionsAlone) {
  Rubber(1, 1);
  Rubber(1, 2);
  Rubber(3, 0)->MatchOrder = 7;
  Tie->AutoOrderMatches();
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("MS1:0 MS2:0 MD:7"));
}

TEST_F(Ties, StateOfATie) {
  EXPECT_TRUE(Tie->TeamMatchCompleted());
  EXPECT_TRUE(Tie->SubMatchesFinished());
  EXPECT_TRUE(Tie->SubMatchesComplete());
  EXPECT_FALSE(Tie->SubMatchesInProgress());
  EXPECT_FALSE(Tie->SubMatchOnCourt());

  TSubMatch* first = Rubber(1);
  TSubMatch* second = Rubber(2);
  first->ScoreStatus = 4;  // no match: completed without a winner
  second->Winner = 1;
  EXPECT_TRUE(Tie->TeamMatchCompleted());
  EXPECT_FALSE(Tie->SubMatchesFinished());
  EXPECT_TRUE(Tie->SubMatchesInProgress());
  EXPECT_FALSE(Tie->SubMatchesComplete());
  Tie->SetWinner(1);
  EXPECT_FALSE(Tie->SubMatchesInProgress());

  TCourt* court = Build.Court();
  Tie->SetCourt(court);
  first->SetCourt(court);
  EXPECT_FALSE(Tie->SubMatchOnCourt());
  court->SetSubMatch(first);
  EXPECT_TRUE(Tie->SubMatchOnCourt());
}

TEST_F(Ties, TieScoreBySubPointsType) {
  T.PointsSubMatchWon = 2;
  T.PointsSubMatchLost = 0;
  T.PointsSetWon1 = 1;
  T.PointsSetWon2 = 1;
  T.PointsSetWon3 = 3;
  T.PointsSetLost1 = T.PointsSetLost2 = T.PointsSetLost3 = 0;
  T.BonusPointsRubbersWon = 100;
  T.BonusPointsRubbersLost = 10;
  T.BonusPointsRubbersDraw = 50;
  Format->NumSets = 3;
  Format->LastSetType = 0;
  // Five rubbers: side 1 wins three; the fifth (position 4) is won by side 2 6-2; the sixth
  // has no winner.
  const char* sets[] = {"6-1 6-2", "6-4 6-4", "3-6 6-4 7-5", "2-6 2-6", "2-6", "6-0"};
  const int32_t winners[] = {1, 1, 1, 2, 2, 0};
  for (int i = 0; i < 6; ++i)
    Played(i + 1, sets[i], winners[i]);
  const struct {
    uint16_t Type;
    int32_t Side1, Side2;
  } rows[] = {
      {0, 3 * 2 + 100, 2 * 2 + 10},
      {1, (3 + 3) + (1 + 1) + (0 + 1 + 1) + 0 + 0 + 100, 0 + 0 + 3 + (3 + 3) + 3 + 10},
      {4, 12 + 12 + 16 + 4 + 2 + 100, 3 + 8 + 15 + 12 + 6 + 10},
      {106, 2, 6},
      {108, 0, 1},
      {3, 0, 0},
  };
  for (const auto& row : rows) {
    T.SubPointsType = row.Type;
    EXPECT_EQ(Tie->Team1CalcScore(), row.Side1) << row.Type;
    EXPECT_EQ(Tie->Team2CalcScore(), row.Side2) << row.Type;
  }
  EXPECT_EQ(Tie->TeamSetsFor(), 2 + 2 + 2 + 0 + 0 + 1);
  EXPECT_EQ(Tie->TeamSetsAgainst(), 0 + 0 + 1 + 2 + 1);
  EXPECT_EQ(Tie->TeamSetSaldo(), 7 - 4);
  EXPECT_EQ(Tie->TeamGamesFor() - Tie->TeamGamesAgainst(), Tie->TeamGameSaldo());
  EXPECT_EQ(Draw->MatchByPlanning(1000)->Team1CalcScore(), 0);  // a position is no match
}

TEST_F(Ties, EqualTiesAreDrawnExceptInSquashWhereTheFirstRubberDecides) {
  T.SubPointsType = 0;
  T.PointsSubMatchWon = 0;
  T.BonusPointsRubbersWon = 3;
  T.BonusPointsRubbersLost = 1;
  T.BonusPointsRubbersDraw = 2;
  Format->NumSets = 1;
  Format->LastSetType = 0;
  TSubMatch* second = Played(2, "11-9", 1);
  TSubMatch* first = Played(1, "9-11", 2);
  const struct {
    int32_t Sport;
    int32_t Side1, Side2;
  } rows[] = {{0, 2, 2}, {1, 1, 3}};
  for (const auto& row : rows) {
    T.SetSport(row.Sport);
    EXPECT_EQ(Tie->Team1CalcScore(), row.Side1) << row.Sport;
    EXPECT_EQ(Tie->Team2CalcScore(), row.Side2) << row.Sport;
  }
  first->Winner = 0;  // without its winner the squash tie stays drawn
  second->Winner = 0;
  EXPECT_EQ(Tie->Team1CalcScore(), 2);
}

TEST_F(Ties, ClearingTheResultClearsAndSavesEveryRubber) {
  TRecordingSink sink(T);
  TSubMatch* rubber = Rubber(1);
  rubber->SetID(5);
  rubber->SetTeam1Player1(Build.Person("P"));
  rubber->Winner = 1;
  Tie->ClearMatch(false, true, false, false, false, false);
  EXPECT_EQ(rubber->Winner, 0);
  EXPECT_EQ(rubber->Team1Player1(), nullptr);
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("save SubMatch 5")));
}

TEST_F(Ties, StandingsCountTheRubbersOfEachSide) {
  T.PointsType = 3;
  Format->NumSets = 3;
  Format->LastSetType = 0;
  Played(1, "6-1 6-2", 1);
  TSubMatch* second = Played(2, "6-4 3-6 4-6", 2);
  Tie->SetScores(1, 1, 1);
  Tie->SetScores(1, 2, 1);
  Tie->SetWinner(1);
  Draw->DoCalculateRanking();
  const TEntryStats* home = Draw->MatchByPlanning(1000)->EntryStats();
  const TEntryStats* away = Draw->MatchByPlanning(2000)->EntryStats();
  ASSERT_TRUE(home && away);
  EXPECT_EQ(home->FTeamSetsFor, 3);
  EXPECT_EQ(home->FTeamSetsAgainst, 2);
  EXPECT_EQ(home->FTeamGamesFor, 6 + 6 + 6 + 3 + 4);
  EXPECT_EQ(home->FTeamGamesAgainst, 1 + 2 + 4 + 6 + 6);
  EXPECT_EQ(away->FTeamSetsFor, 2);
  EXPECT_EQ(away->FTeamGamesFor, home->FTeamGamesAgainst);
  // The rubbers' calculated scores were filled again on the way.
  EXPECT_EQ(second->GetCalcScores(3, 2), 6);
}

TEST_F(Ties, PlayOrderListsSetAndCheckTheRubbersOfATie) {
  TRecordingSink sink(T);
  TSubMatch* ms = Rubber(1);
  TSubMatch* md = Rubber(3);
  ms->SetID(1);
  md->SetID(2);
  md->MatchOrder = 1;
  TMatchPlayerOrderList order;
  order.AddPlayOrder(3, 0, 1);
  order.AddPlayOrder(1, 0, 2);
  sink.TakeLines();
  order.SetMatchPlayOrder(Tie);
  EXPECT_EQ(Rubbers(Tie), QStringLiteral("MD:1 MS:2"));
  EXPECT_EQ(sink.TakeLines(), QStringList{QStringLiteral("save SubMatch 1")});

  EXPECT_TRUE(order.CheckMatch(Tie));
  TPlayer* both = Build.Person("Both");
  ms->SetTeam1Player1(both);
  md->SetTeam1Player2(both);
  EXPECT_FALSE(order.CheckMatch(Tie));
  TMatchPlayerOrderList missing;
  missing.AddPlayOrder(1, 0, 1);
  EXPECT_TRUE(missing.CheckMatch(Tie));  // one entry: no pair to check
  missing.AddPlayOrder(2, 0, 2);
  EXPECT_FALSE(missing.CheckMatch(Tie));

  TMatchPlayerOrderListCollection lists;
  EXPECT_EQ(lists.GetDefault(), nullptr);
  lists.Add();
  TMatchPlayerOrderList* marked = lists.Add();
  marked->IsDefault = true;
  EXPECT_EQ(lists.GetDefault(), marked);
}

}  // namespace
