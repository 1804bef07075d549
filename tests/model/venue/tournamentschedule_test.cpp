#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/matchlist.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// Two knock-outs of eight; every match of a draw's round carries that round's name.
struct TRoundPlan {
  TRoundPlan() {
    TEvent* event = b.Event("MS");
    first = b.KnockOut(event, 8);
    second = b.KnockOut(event, 8);
    for (TDraw* draw : {first, second}) {
      for (int32_t m = 1; m <= 4; ++m)
        draw->MatchByPlanning(3000 + m)->RoundName = QStringLiteral("Round 1");
      for (int32_t m = 1; m <= 2; ++m)
        draw->MatchByPlanning(2000 + m)->RoundName = QStringLiteral("Semi-final");
      draw->MatchByPlanning(1001)->RoundName = QStringLiteral("Final");
    }
    b.AssignIDs();
  }
  TTournamentSchedule* Row(TMatch* match, TTournamentDay* day = nullptr, TLocation* location = nullptr,
                           int32_t sortOrder = 0) {
    TTournamentSchedule* row = t.TournamentSchedules().Add();
    row->SetMatch(match);
    row->TournamentDay = day;
    row->Location = location;
    row->SortOrder = sortOrder;
    return row;
  }
  TTournamentDay* Day(int32_t offset) {
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = EncodeDate(2025, 7, 1) + offset;
    return day;
  }
  TLocation* Location(int32_t id) {
    TLocation* location = b.Location();
    location->SetID(id);
    return location;
  }

  TTournament t;
  TTournamentBuilder b{t};
  TDraw* first = nullptr;
  TDraw* second = nullptr;
};
}  // namespace

TEST(TournamentSchedule, CountsPlayableAndScheduledMatchesOfTheRound) {
  TRoundPlan p;
  TTournamentSchedule* empty = p.Row(nullptr);
  empty->NumMatches = 5;
  empty->Calculate();
  EXPECT_EQ(empty->NumMatches, 0);
  EXPECT_EQ(empty->NumScheduled, 0);
  TMatchList list;
  list.Add(p.first->MatchByPlanning(1001));
  empty->GetMatches(list);
  EXPECT_TRUE(list.IsEmpty());

  TTournamentSchedule* row = p.Row(p.first->MatchByPlanning(3002));
  EXPECT_EQ(p.first->MatchByPlanning(3002)->TournamentSchedule(), row);
  row->GetMatches(list);
  EXPECT_EQ(list.Count(), 4) << "only the row's own draw";
  p.first->MatchByPlanning(3001)->SetPlayTime(EncodeDate(2025, 7, 1) + 0.5);
  row->Calculate();
  EXPECT_EQ(row->NumMatches, 4);
  EXPECT_EQ(row->NumScheduled, 1);

  // A position left empty makes a bye: that match is not counted.
  p.first->MatchByPlanning(4008)->ClearEntry();
  row->Calculate();
  EXPECT_EQ(row->NumMatches, 3);

  // Moving the row to another match moves the back reference.
  row->SetMatch(p.second->MatchByPlanning(2001));
  EXPECT_EQ(p.first->MatchByPlanning(3002)->TournamentSchedule(), nullptr);
  EXPECT_EQ(p.second->MatchByPlanning(2001)->TournamentSchedule(), row);
}

TEST(TournamentSchedule, FindTakesTheSameDrawAndExactRoundName) {
  TRoundPlan p;
  TTournamentSchedule* mine = p.Row(p.first->MatchByPlanning(3004));
  p.Row(p.second->MatchByPlanning(3001));  // same round name, other draw
  p.Row(p.first->MatchByPlanning(2001));   // same draw, other round
  p.Row(nullptr);
  TTournamentSchedule* alsoMine = p.Row(p.first->MatchByPlanning(3001));
  TTournamentScheduleList rows;
  p.t.TournamentSchedules().Find(p.first->MatchByPlanning(3002), rows);
  EXPECT_EQ(rows.Data(), (std::vector<TTournamentSchedule*>{mine, alsoMine}));
  p.first->MatchByPlanning(3001)->RoundName = QStringLiteral("round 1");
  p.t.TournamentSchedules().Find(p.first->MatchByPlanning(3002), rows);
  EXPECT_EQ(rows.Count(), 1) << "the round name compares exactly";
  p.t.TournamentSchedules().Find(nullptr, rows);
  EXPECT_TRUE(rows.IsEmpty());
}

TEST(TournamentSchedule, SortsByDayThenLocationWhereBothHaveOne) {
  TRoundPlan p;
  TTournamentDay* day1 = p.Day(0);
  TTournamentDay* day2 = p.Day(1);
  TLocation* north = p.Location(2);
  TLocation* south = p.Location(1);
  TTournamentSchedule* late = p.Row(nullptr, day2, nullptr, 0);
  TTournamentSchedule* northRow = p.Row(nullptr, day1, north, 1);
  TTournamentSchedule* plain = p.Row(nullptr, day1, nullptr, 2);
  TTournamentSchedule* southRow = p.Row(nullptr, day1, south, 3);
  p.t.TournamentSchedules().Sort();
  std::vector<TTournamentSchedule*> order;
  for (TTournamentSchedule* row : p.t.TournamentSchedules())
    order.push_back(row);
  // North and south compare by location; the row without one only by its place in the list.
  EXPECT_EQ(order, (std::vector<TTournamentSchedule*>{southRow, northRow, plain, late}));

  TTournamentScheduleList list;
  for (TTournamentSchedule* row : {plain, northRow})
    list.Add(row);
  list.SortDisplayOrder();
  EXPECT_EQ(list.Data(), (std::vector<TTournamentSchedule*>{northRow, plain})) << "by SortOrder alone";
}

TEST(TournamentSchedule, DeleteIsImmediateEvenInABulkChange) {
  TRoundPlan p;
  TRecordingSink sink(p.t);
  TMatch* match = p.first->MatchByPlanning(2001);
  TTournamentSchedule* row = p.Row(match);
  row->SetID(14);
  p.t.Transaction().BeginTransaction();
  row->Save();
  row->Delete();
  EXPECT_EQ(sink.TakeLines(), (QStringList{"delete TournamentSchedule 14"}));
  EXPECT_TRUE(p.t.Transaction().TournamentScheduleListSave.IsEmpty());
  EXPECT_EQ(match->TournamentSchedule(), nullptr);
  p.t.Transaction().Commit();
  EXPECT_TRUE(sink.TakeLines().filter("TournamentSchedule").isEmpty());
}
