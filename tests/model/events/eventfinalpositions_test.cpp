#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/eventsettings.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/events/linkservicesfake.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using TRanges = std::map<QString, int32_t>;  // "lo-hi" -> how many entries

class EventFinalPositionsTest : public ::testing::Test {
 protected:
  EventFinalPositionsTest() : Builder(Tournament) { Tournament.SetServices(&Services); }
  ~EventFinalPositionsTest() override { Tournament.SetServices(nullptr); }

  // Side 1 wins every match whose planning lies in [from, to], deepest round first.
  static void Play(TDraw* draw, int32_t from, int32_t to) {
    std::vector<TMatch*> matches = draw->Matches().Data();
    std::sort(matches.begin(), matches.end(),
              [](const TMatch* a, const TMatch* b) { return a->Planning() > b->Planning(); });
    for (TMatch* match : matches) {
      if (match->Planning() < from || match->Planning() > to || !match->Source1() || !match->Source2())
        continue;
      if (!match->Source1()->Entry() || !match->Source2()->Entry())
        continue;
      match->SetEntry(match->Source1()->Entry());
      match->SetWinner(1);
    }
  }
  // A knock-out of `size` lines with a first-round consolation, the event's deciding draw.
  TDraw* ConsolationKnockOut(int32_t size) {
    TDraw* draw = Builder.KnockOut(Event, size, /*consolation*/ true);
    draw->SetStage(Builder.Stage(Event, 1));
    Services.MaxPositions[draw] = size;
    return draw;
  }
  TRanges Ranges(const TEntryList& list) {
    TRanges ranges;
    for (TEntry* entry : list)
      ++ranges[QString("%1-%2").arg(entry->Position1).arg(entry->Position2)];
    return ranges;
  }

  TScopedProgramContext Context;
  TTournament Tournament;
  TTournamentBuilder Builder;
  TFakePlaceServices Services;
  TEvent* Event = Builder.Event();
};

TEST_F(EventFinalPositionsTest, MainDrawOfThirtyTwoWithFourQualifiers) {
  TStage* mainStage = Builder.Stage(Event, 1);
  TStage* qualifyingStage = Builder.Stage(Event, 2);
  mainStage->DisplayOrder = 1;
  qualifyingStage->DisplayOrder = 2;
  TDraw* main = Builder.KnockOut(Event, 32);
  main->SetStage(mainStage);
  TDraw* qualifying = Builder.KnockOut(Event, 16);
  qualifying->DrawType = 6;
  qualifying->DrawEndSize = 4;
  qualifying->SetStage(qualifyingStage);
  Services.MaxPositions[main] = 32;
  Services.MaxPositions[qualifying] = 16;

  Play(qualifying, 3000, 99999);  // up to the qualifiers' round
  for (int32_t k = 0; k < 4; ++k)
    main->MatchByPlanning(6001 + 8 * k)->SetEntry(qualifying->MatchByPlanning(3001 + k)->Entry());
  Play(main, 1, 99999);

  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"1-1", 1},
                                   {"2-2", 1},
                                   {"3-4", 2},
                                   {"5-8", 4},
                                   {"9-16", 8},
                                   {"17-32", 16},
                                   {"33-36", 4},
                                   {"37-44", 8}}));
  TEntry* champion = main->MatchByPlanning(1001)->Entry();
  EXPECT_EQ(champion, qualifying->MatchByPlanning(3001)->Entry());
  EXPECT_EQ(champion->Position1, 1);
}

TEST_F(EventFinalPositionsTest, PlayOffForPlacesFiveToEightAndWalkoverOnlyEntries) {
  TStage* stage = Builder.Stage(Event, 8);
  TDraw* playOff = Builder.KnockOut(Event, 4);
  playOff->SetStage(stage);
  playOff->SetPosition(5);
  Services.MaxPositions[playOff] = 8;
  Play(playOff, 1, 99999);
  TMatch* walkover = playOff->MatchByPlanning(2002);
  walkover->SetScoreStatus(1);
  TEntry* walkedOver = walkover->Source2()->Entry();

  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"5-5", 1}, {"6-6", 1}, {"7-8", 1}}));
  EXPECT_FALSE(list.Contains(walkedOver));
  EXPECT_EQ(walkedOver->Position1, 0);
  EXPECT_EQ(walkedOver->Position2, 0);
}

TEST_F(EventFinalPositionsTest, LoneQualifyingDrawPlacesItsQualifiersFirst) {
  TStage* stage = Builder.Stage(Event, 2);
  TDraw* qualifying = Builder.KnockOut(Event, 8);
  qualifying->DrawType = 6;
  qualifying->DrawEndSize = 2;
  qualifying->SetStage(stage);
  Services.MaxPositions[qualifying] = 8;
  Play(qualifying, 2000, 99999);

  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"1-2", 2}, {"3-4", 2}, {"5-8", 4}}));
}

TEST_F(EventFinalPositionsTest, FirstRoundConsolationPlacesBehindTheMainDraw) {
  TDraw* draw = ConsolationKnockOut(8);
  Play(draw, 1, 99999);
  for (int32_t i = 1; i <= 4; ++i) {
    TMatch* firstRound = draw->MatchByPlanning(3000 + i);
    draw->MatchByPlanning(103000 + i)->SetEntry(firstRound->Source2()->Entry());
  }
  Play(draw, 100000, 199999);

  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"1-1", 1}, {"2-2", 1}, {"3-4", 2}, {"5-5", 1}, {"6-6", 1}, {"7-8", 2}}));
}

// Two first-round losers kept out of the consolation leave its first match a bye; the player
// it passes on stands among the last four of the consolation (9-10 here, 17-20 in a draw of
// 32) while the other winners of that round share the last eight.
TEST_F(EventFinalPositionsTest, ConsolationPlayerPastAByeHasTheNarrowerRange) {
  TDraw* draw = ConsolationKnockOut(16);
  Play(draw, 4001, 4008);
  for (int32_t i = 3; i <= 8; ++i)
    draw->MatchByPlanning(104000 + i)->SetEntry(draw->MatchByPlanning(4000 + i)->Source2()->Entry());
  draw->MatchByPlanning(103001)->SetWinner(1);  // the bye of the two empty lines
  Play(draw, 103002, 103004);
  TMatch* past = draw->MatchByPlanning(102001);
  past->SetEntry(draw->MatchByPlanning(103002)->Entry());
  past->SetWinner(2);

  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"1-8", 8}, {"9-16", 2}, {"9-10", 1}, {"9-12", 2}, {"13-16", 3}}));
}

TEST_F(EventFinalPositionsTest, GroupsOfADecidingStageShareTheirPlaces) {
  TStage* stage = Builder.Stage(Event, 1);
  TDraw* groupA = Builder.RoundRobin(Event, 4);
  TDraw* groupB = Builder.RoundRobin(Event, 4);
  for (TDraw* group : {groupA, groupB}) {
    group->SetStage(stage);
    Services.MaxPositions[group] = 4;
    for (int32_t line = 1; line <= 4; ++line)
      Services.Records[group].push_back({group->MatchByPlanning(line * 1000)->Entry(), line, line});
    for (TMatch* cell : group->Matches())
      if (cell->Source1())
        cell->SetWinner(1);
  }
  TEntryList list;
  Event->CalculateFinalPositions(list);
  EXPECT_EQ(Ranges(list), (TRanges{{"1-2", 2}, {"3-4", 2}, {"5-6", 2}, {"7-8", 2}}));
}

TEST_F(EventFinalPositionsTest, MatchCounts) {
  for (int i = 0; i < 20; ++i)
    Builder.Entry(Event);
  ASSERT_EQ(Event->NumCompleteTeams(), 20);
  Event->ContestTime = 10;

  struct TCase {
    const char* Name;
    int32_t Withdrawals, DrawType, DrawSize, Consolation, NumQualifications, QualificationType;
    int32_t Main, ConsolationMatches, Qualification;
  } cases[] = {
      // m = ⌈0.9 × 20⌉ = 18 exactly, byes 14.
      {"elimination of 32, 10% withdrawals", 10, 1, 32, 0, 0, 0, 17, 0, 0},
      {"first-round consolation", 10, 1, 32, 1, 0, 0, 17, 1, 0},
      {"full feed-in: 1 + 2 + 8 + 16 less 14 byes", 10, 1, 32, 3, 0, 0, 17, 13, 0},
      {"round robin of 4", 0, 2, 4, 0, 0, 0, 6, 0, 0},
      {"round robin three times", 0, 8, 4, 0, 0, 0, 18, 0, 0},
      {"Monrad below two lines", 0, 3, 1, 0, 0, 0, 0, 0, 0},
      {"everyone withdraws", 100, 1, 32, 0, 0, 0, 0, 0, 0},
      // 20 − 32 + 4 entries to spread is negative: every qualifying draw counts 0, not −1.
      {"fewer entries than qualifying draws", 0, 1, 32, 0, 4, 1, 3, 0, 0},
      {"two elimination qualifyings", 0, 1, 16, 0, 2, 1, 1, 0, 4},
  };
  for (const TCase& c : cases) {
    Tournament.JudoCalculationWithDrawals = c.Withdrawals;
    TEventSettings settings;
    settings.MainDrawType = c.DrawType;
    settings.MainDrawSize = c.DrawSize;
    settings.Consolation = c.Consolation;
    settings.NumQualifications = c.NumQualifications;
    settings.QualificationType = c.QualificationType;
    settings.QualificationSize = 8;
    settings.MatchBreak = 120;
    Event->CalculateMatches(&settings);
    EXPECT_EQ(Event->NumMainDrawMatches, c.Main) << c.Name;
    EXPECT_EQ(Event->NumConsolationMatches, c.ConsolationMatches) << c.Name;
    EXPECT_EQ(Event->NumQualificationMatches, c.Qualification) << c.Name;
    const int32_t total = c.Main + c.ConsolationMatches + c.Qualification;
    EXPECT_EQ(Event->TotalMatches, total) << c.Name;
    EXPECT_EQ(Event->Duration, total >= 1 ? total * 10 + (total - 1) * 2 : 0) << c.Name;
  }

  Event->Duration = 77;
  Event->CalculateMatches(nullptr);
  EXPECT_EQ(Event->TotalMatches, 0);
  EXPECT_EQ(Event->NumMainDrawMatches, 0);
  EXPECT_EQ(Event->Duration, 77);

  TEventSettings settings;
  Tournament.JudoCalculationWithDrawals = 0;
  Event->ContestTime = INT32_MAX;
  EXPECT_THROW(Event->CalculateMatches(&settings), EIntOverflow);
}

}  // namespace
