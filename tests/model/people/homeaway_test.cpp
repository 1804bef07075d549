#include "model/kernel/alltournamentkinds.h"
#include "model/venue/dayhomeawaycounter.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime Day1 = 45000, Day2 = 45001;

TTournamentDay* Day(TTournament& t, TDateTime date) {
  TTournamentDay* day = t.TournamentDays().Add();
  day->Date = date;
  return day;
}

TEST(HomeAwayCounters, InitBuildsADayCounterPerDayWithTheTimesOfItsDate) {
  TTournament t;
  TTournamentDay* first = Day(t, Day1);
  TTournamentDay* second = Day(t, Day2);
  TDayHomeAwayCounters counters;
  counters.Add();  // emptied first
  counters.Init(t, {Day2 + 0.5, Day1 + 0.75, 45010 + 0.5, Day1 + 0.25});
  ASSERT_EQ(counters.Count(), 2);
  EXPECT_EQ(counters[0]->TournamentDay, first);
  ASSERT_EQ(counters[0]->TimeHomeAwayCounters.Count(), 2);
  EXPECT_EQ(counters[0]->TimeHomeAwayCounters[0]->Time, Day1 + 0.75);  // in the order given
  EXPECT_EQ(counters[0]->TimeHomeAwayCounters[1]->Time, Day1 + 0.25);
  EXPECT_EQ(counters[1]->TournamentDay, second);
  EXPECT_EQ(counters[1]->TimeHomeAwayCounters.Count(), 1);
  EXPECT_EQ(counters[1]->Home + counters[1]->Away + counters[1]->TimeHomeAwayCounters[0]->Home, 0);
  EXPECT_EQ(counters.ItemByDay(second), counters[1]);

  // A deleted day leaves the clubs' counters.
  TClub* club = t.Clubs().Add();
  club->DayHomeAwayCounters().Init(t, {});
  EXPECT_EQ(club->DayHomeAwayCounters().Count(), 2);
  second->Delete();
  EXPECT_EQ(club->DayHomeAwayCounters().Count(), 1);
}

TEST(HomeAwayCounters, ClubCountsItsTeamsPlannedMatchesAtHomeOrAway) {
  TTournament t;
  TTournamentBuilder b(t);
  Day(t, Day1);
  Day(t, Day2);
  TEvent* event = b.Event("League");
  TDraw* draw = b.RoundRobin(event, 3);
  draw->DrawType = 4;  // home and away: every cell is a match
  TClub* club = t.Clubs().Add();
  TPlayer* ours = b.Team("Ours");
  ours->SetClub(club);
  draw->MatchByPlanning(1000)->Entry()->SetPlayer1(ours);
  draw->MatchByPlanning(2000)->Entry()->SetPlayer1(b.Team("Them"));
  draw->MatchByPlanning(3000)->Entry()->SetPlayer1(b.Team("Others"));

  draw->MatchByPlanning(1002)->SetPlayTime(Day1 + 0.5);   // ours at home
  draw->MatchByPlanning(2001)->SetPlayTime(Day1 + 0.75);  // ours away
  TMatch* swapped = draw->MatchByPlanning(3001);          // ours on side 2, but at home
  swapped->SetPlayTime(Day2 + 0.5);
  swapped->ReverseHomeAway = true;
  draw->MatchByPlanning(1003)->SetPlayTime(45010 + 0.5);  // on no tournament day
  draw->MatchByPlanning(2003)->SetPlayTime(Day2 + 0.5);   // not ours

  club->DayHomeAwayCounters().Init(t, {Day1 + 0.5, Day2 + 0.5, Day1 + 0.75});
  club->CountHomeAway();
  const TDayHomeAwayCounter* first = club->DayHomeAwayCounters()[0];
  const TDayHomeAwayCounter* second = club->DayHomeAwayCounters()[1];
  EXPECT_EQ(first->Home, 1);
  EXPECT_EQ(first->Away, 1);
  EXPECT_EQ(first->TimeHomeAwayCounters[0]->Home, 1);  // 12:00
  EXPECT_EQ(first->TimeHomeAwayCounters[1]->Away, 1);  // 18:00
  EXPECT_EQ(first->TimeHomeAwayCounters[1]->Home, 0);
  EXPECT_EQ(second->Home, 1);
  EXPECT_EQ(second->Away, 0);
  EXPECT_EQ(second->TimeHomeAwayCounters[0]->Home, 1);

  club->CountHomeAway();  // counts add to what stands
  EXPECT_EQ(first->Home, 2);
}

}  // namespace
