#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int32_t> Plannings(const TMatchList& list) {
  std::vector<int32_t> result;
  for (const TMatch* match : list)
    result.push_back(match->Planning());
  return result;
}

void Decide(TMatch* match, int32_t winner, int32_t scoreStatus = 0) {
  match->Scores.Set(1, winner, 6);
  match->Scores.Set(1, 3 - winner, 3);
  match->SetScoreStatus(scoreStatus);
  match->SetWinner(winner);
  match->ProcessWinner();
}

class EntryMatches : public testing::Test {
 protected:
  EntryMatches() : FSink(FTournament), FBuilder(FTournament) {}

  TTournament FTournament;
  TRecordingSink FSink;
  TTournamentBuilder FBuilder;
};
}  // namespace

TEST_F(EntryMatches, KnockOutPathBeyondTheNextMatchOnlyWhenPlannedOrAskedFor) {
  TDraw* draw = FBuilder.KnockOut(FBuilder.Event(), 8);
  TEntry* entry = draw->MatchByPlanning(4001)->Entry();

  TMatchList list;
  entry->GetMatchesToPlay(list, false, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({3001}));
  list.Clear();
  entry->GetMatchesToPlay(list, false, true);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({3001, 2001, 1001}));

  // A planned final is listed; asking twice adds nothing twice.
  draw->MatchByPlanning(1001)->SetPlayTime(46000.5);
  list.Clear();
  entry->GetMatchesToPlay(list, false, false);
  entry->GetMatchesToPlay(list, false, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({3001, 1001}));
  EXPECT_EQ(entry->MaxMatchesToFinal(), 3);
  EXPECT_TRUE(entry->Active());
}

TEST_F(EntryMatches, PlayedMatchesLeaveOutWalkovers) {
  TDraw* draw = FBuilder.KnockOut(FBuilder.Event(), 8);
  TEntry* entry = draw->MatchByPlanning(4001)->Entry();
  Decide(draw->MatchByPlanning(3001), 1);
  Decide(draw->MatchByPlanning(3002), 1);
  EXPECT_EQ(entry->NumMatchesPlayedExclWalkovers(), 1);
  EXPECT_EQ(entry->MaxMatchesToFinal(), 2);  // the first-round node has moved on

  Decide(draw->MatchByPlanning(2001), 1, /*walkover*/ 1);
  EXPECT_EQ(entry->NumMatchesPlayedExclWalkovers(), 1);
  TMatchList list;
  entry->GetMatchesToPlay(list, true, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({3001, 2001, 1001}));
  EXPECT_EQ(FTournament.Services().EntryMatchesPlayedExclWalkovers(entry), 1);

  // The loser of the semi-final played one match and has none left.
  TEntry* loser = draw->MatchByPlanning(4003)->Entry();
  EXPECT_EQ(loser->NumMatchesPlayedExclWalkovers(), 1);
  list.Clear();
  loser->GetMatchesToPlay(list, false, true);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(loser->Active());
}

TEST_F(EntryMatches, RoundRobinGroupMatchesAndCourt) {
  TDraw* group = FBuilder.RoundRobin(FBuilder.Event(), 3);
  TMatch* line1 = group->MatchByPlanning(1000);
  TEntry* entry = line1->Entry();
  TMatchList list;
  entry->GetMatchesToPlay(list, false, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({1002, 1003}));
  EXPECT_EQ(entry->MaxMatchesToFinal(), 2);

  Decide(group->MatchByPlanning(1002), 1);
  list.Clear();
  entry->GetMatchesToPlay(list, false, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({1003}));
  list.Clear();
  entry->GetMatchesToPlay(list, true, false);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({1002, 1003}));

  EXPECT_EQ(entry->IsOnCourt(), nullptr);
  TCourt* court = FBuilder.Court();
  TMatch* open = group->MatchByPlanning(1003);
  open->SetCourt(court);
  court->SetMatch(open);
  EXPECT_EQ(entry->IsOnCourt(), court);
  EXPECT_EQ(group->MatchByPlanning(3000)->Entry()->IsOnCourt(), court);
  EXPECT_EQ(group->MatchByPlanning(2000)->Entry()->IsOnCourt(), nullptr);
}

TEST_F(EntryMatches, LinkedStageCountsUntilTheEntryIsPlacedThere) {
  TEvent* event = FBuilder.Event();
  TStage* groups = FBuilder.Stage(event, 1);
  TStage* final = FBuilder.Stage(event, 1);
  // Later stages are shown first: the source stage has the higher display order.
  groups->SetDisplayOrder(2);
  final->SetDisplayOrder(1);
  TDraw* group = FBuilder.RoundRobin(event, 3);
  group->SetStage(groups);
  TDraw* knockOut = FBuilder.KnockOut(event, 2);
  knockOut->SetStage(final);
  TMatch* target = knockOut->MatchByPlanning(2001);
  target->SetEntry(nullptr);
  TLink* link = FTournament.Links().Add();
  link->SetSourceDraw(group);
  link->SourceRanking = 1;
  target->SetLink(link);

  TEntry* entry = group->MatchByPlanning(1000)->Entry();
  EXPECT_TRUE(entry->CanReachLink(link));
  EXPECT_FALSE(entry->CanReachLink(nullptr));
  TMatchList list;
  entry->GetMatchesToPlay(list, false, true);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({1002, 1003, 1001}));
  EXPECT_FALSE(entry->IsPlacedInStage(final));
  EXPECT_TRUE(entry->IsPlacedInStage(groups));
  EXPECT_EQ(entry->MaxMatchesToFinal(), 3);  // two group matches and the final beyond the link

  // Once in a first-round position of the later stage, the link's empty positions no longer
  // count for it.
  TMatch* other = knockOut->MatchByPlanning(2002);
  TEntry* previous = other->Entry();
  other->SetEntry(entry);
  EXPECT_TRUE(entry->IsPlacedInStage(final));
  EXPECT_TRUE(FTournament.Services().EntryIsPlacedInStage(entry, final));
  EXPECT_FALSE(previous->IsPlacedInStage(final));
  list.Clear();
  entry->GetMatchesToPlay(list, false, true);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({1002, 1003, 1001}));  // now through 2002
}

TEST_F(EntryMatches, MatchesOnDateCountOtherEventsAlwaysAndTheSameDrawOnItsPath) {
  TDraw* draw = FBuilder.KnockOut(FBuilder.Event("MS"), 8);
  TDraw* doubles = FBuilder.KnockOut(FBuilder.Event("MD"), 4);
  const TDateTime day = 46000;
  TMatch* first = draw->MatchByPlanning(3001);
  TMatch* semi = draw->MatchByPlanning(2001);
  TMatch* otherQuarter = draw->MatchByPlanning(3003);
  for (TMatch* m : {first, semi, otherQuarter})
    m->SetPlayTime(day + 0.4);
  TEntry* entry = draw->MatchByPlanning(4001)->Entry();
  TEntry* doublesEntry = doubles->MatchByPlanning(3001)->Entry();
  doubles->MatchByPlanning(2001)->SetPlayTime(day + 0.6);

  TPlayer* player = FTournament.Players().Add();
  entry->SetPlayer1(player);
  doublesEntry->SetPlayer1(player);

  struct TCase {
    const char* Label;
    TDateTime Date;
    TMatch* Given;
    int32_t Singles, Doubles;
  };
  const TCase cases[] = {
      {"the semi-final: the match before it is on its path, itself not", day + 0.9, semi, 1, 1},
      {"a quarter-final on the other side: only the other event", day, otherQuarter, 0, 1},
      {"no match given: everything on the day", day, nullptr, 2, 1},
      {"another day", day + 1, semi, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(entry->MatchesOnDate(c.Date, c.Given), c.Singles);
    EXPECT_EQ(doublesEntry->MatchesOnDate(c.Date, c.Given), c.Doubles);
    EXPECT_EQ(player->MatchesOnDate(c.Date, c.Given), c.Singles + c.Doubles);
    EXPECT_EQ(player->MatchesOnDatePerEvent(c.Date, c.Given), std::max(c.Singles, c.Doubles));
  }
}

TEST_F(EntryMatches, PlayerUnitesItsEntries) {
  TDraw* singles = FBuilder.KnockOut(FBuilder.Event("MS"), 4);
  TDraw* doubles = FBuilder.KnockOut(FBuilder.Event("MD"), 4);
  FBuilder.AssignIDs();
  TPlayer* player = FTournament.Players().Add();
  singles->MatchByPlanning(3001)->Entry()->SetPlayer1(player);
  doubles->MatchByPlanning(3003)->Entry()->SetPlayer1(player);
  singles->MatchByPlanning(2001)->SetPlayTime(46000.6);
  doubles->MatchByPlanning(2002)->SetPlayTime(46000.4);

  TMatchList list;
  player->ScheduledMatches(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], doubles->MatchByPlanning(2002));  // by time
  EXPECT_EQ(list[1], singles->MatchByPlanning(2001));
  player->MatchesToPlay(list, false, true);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(player->MaxMatchesToFinal(), 4);
  EXPECT_EQ(player->IsOnCourt(), nullptr);
  TCourt* court = FBuilder.Court();
  TMatch* onCourt = doubles->MatchByPlanning(2002);
  onCourt->SetCourt(court);
  court->SetMatch(onCourt);
  EXPECT_EQ(player->IsOnCourt(), court);
}

TEST_F(EntryMatches, FindInDrawGivesOneMatchPerDrawPart) {
  TDraw* draw = FBuilder.KnockOut(FBuilder.Event(), 8, /*consolation*/ true);
  TEntry* entry = draw->MatchByPlanning(4001)->Entry();
  draw->MatchByPlanning(103001)->SetEntry(entry);  // as a loser of the first round
  TDraw* group = FBuilder.RoundRobin(FBuilder.Event(), 3);
  TEntry* groupEntry = group->MatchByPlanning(2000)->Entry();

  TMatchList list;
  entry->FindInDraw(list);
  entry->FindInDraw(list);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({4001, 103001}));
  groupEntry->FindInDraw(list);
  EXPECT_EQ(Plannings(list), std::vector<int32_t>({4001, 103001, 2000}));
}
