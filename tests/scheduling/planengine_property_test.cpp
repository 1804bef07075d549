#include "scheduling/planengine.h"
#include "scheduling/schedulevalidation.h"

#include "foundation/programcontext.h"
#include "tests/scheduling/planrun.h"
#include "tests/support/fakes.h"
#include "tests/support/plantournament.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// Whoever may still play the match: the players of both sides, or of the matches feeding an
// undecided side. The engine keeps rest and limits for all of them.
std::vector<TPlayer*> PlayersOf(const TMatch* match) {
  TPlayerList players;
  match->FindMatchPlayers(players);
  return players.Data();
}

// The findings of a run's schedule: a player's two matches closer than the rest time on one
// day, more matches on a day than a limit allows, or more of one event in the limit's window
// of days. Empty when the schedule keeps them.
std::vector<std::string> Findings(const std::vector<TMatch*>& scheduled, const TPlanRunLimits& limits) {
  struct TPlayed {
    const TMatch* Match;
    int32_t Day, Minute;
  };
  std::map<const TPlayer*, std::vector<TPlayed>> byPlayer;
  for (const TMatch* match : scheduled)
    if (match->IsMatch())
      for (const TPlayer* player : PlayersOf(match))
        byPlayer[player].push_back(
            {match, PlanDayNumber(match->PlayTime()), PlanMinuteOfDay(match->PlayTime())});

  std::vector<std::string> findings;
  for (const auto& [player, played] : byPlayer) {
    const std::string name = player->LastName.toStdString();
    std::map<int32_t, int32_t> total, singles;
    std::map<std::pair<int32_t, const TEvent*>, int32_t> perEvent;
    for (size_t i = 0; i < played.size(); ++i) {
      const TEvent* event = played[i].Match->Draw()->Event();
      ++total[played[i].Day];
      ++perEvent[{played[i].Day, event}];
      if (!event->IsDoubles())
        ++singles[played[i].Day];
      for (size_t j = i + 1; j < played.size(); ++j)
        if (played[i].Day == played[j].Day && std::abs(played[i].Minute - played[j].Minute) < limits.RestTime)
          findings.push_back(name + " rests too little on day " + std::to_string(played[i].Day));
    }
    for (const auto& [day, count] : total)
      if (count > limits.MaxMatchesPerDay)
        findings.push_back(name + " plays " + std::to_string(count) + " matches on day " +
                           std::to_string(day));
    for (const auto& [day, count] : singles)
      if (count > limits.MaxSinglesPerDay)
        findings.push_back(name + " plays " + std::to_string(count) + " singles on day " +
                           std::to_string(day));
    // A window of one to three days from each day (period codes 0 to 2).
    const int32_t window = limits.EventMaxMatchesPeriod + 1;
    for (const auto& [key, count] : perEvent) {
      int32_t sum = 0;
      for (int32_t k = 0; k < window; ++k) {
        const auto found = perEvent.find({key.first + k, key.second});
        sum += found == perEvent.end() ? 0 : found->second;
      }
      if (sum > limits.MaxMatchesPerEvent)
        findings.push_back(name + " plays " + std::to_string(sum) + " matches of an event in " +
                           std::to_string(window) + " days from day " + std::to_string(key.first));
    }
  }
  return findings;
}

// The schedule checks with the run's rest and limits, every other check off; a limit of 0
// (none) switches its check off, and the per-event check counts days, so it runs only for
// runs that limit an event per day.
int32_t ScheduleCheckFindings(TTournament& t, const TPlanRunLimits& limits) {
  TScheduleValidation v(t);
  TScheduleValidationSettings& s = v.Settings;
  s.CheckLateFinish = s.CheckSinglesDoubles = s.CheckMultipleLocations = s.CheckAvailability = false;
  s.CheckRest = limits.RestTime > 0;
  s.RestTime = limits.RestTime;
  s.RestTimeOOP = 0;
  s.CheckMaxMatches = limits.MaxMatchesPerDay > 0;
  s.MaxMatches = limits.MaxMatchesPerDay;
  s.CheckMaxSingles = limits.MaxSinglesPerDay > 0;
  s.MaxSingles = limits.MaxSinglesPerDay;
  s.CheckMaxPerEvent = limits.MaxMatchesPerEvent > 0 && limits.EventMaxMatchesPeriod == 0;
  s.MaxPerEvent = limits.MaxMatchesPerEvent;
  return v.CountOnEveryDay({vrRestTime, vrMaxMatches, vrMaxSingles, vrMaxPerEvent});
}
}  // namespace

// Tournaments of several seeds (knock-outs and round robins, players in two to four events)
// planned a match at a time in draw and round order keep every rest time and limit.
TEST(PlanEngineProperty, RunsKeepRestAndLimits) {
  const TPlanRunLimits limitsOf[] = {
      {.RestTime = 60, .MaxMatchesPerDay = 3, .MaxMatchesPerEvent = 2, .MaxSinglesPerDay = 2},
      {.RestTime = 90, .MaxMatchesPerDay = 2, .MaxMatchesPerEvent = 1, .MaxSinglesPerDay = 1},
      {.RestTime = 60,
       .MaxMatchesPerDay = 3,
       .MaxMatchesPerEvent = 3,
       .EventMaxMatchesPeriod = 1,
       .MaxSinglesPerDay = 2},
  };
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    for (const TPlanRunLimits& limits : limitsOf) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", rest " << limits.RestTime);
      TScopedProgramContext scope;
      TFakeClock clock(EncodeDate(2026, 1, 1));
      scope->Clock = &clock;
      TTournament t;
      TPlanTournament plan(
          t, {.Matches = 120, .Seed = seed, .Days = 5, .SlotsPerDay = 12, .Courts = 6, .DrawSize = 8});
      const std::vector<TMatch*> order = plan.PlanOrder();
      const std::vector<TMatch*> placed = PlanMatchesOneByOne(t, order, limits);
      EXPECT_GT(placed.size(), order.size() / 2) << "most matches find a time";
      const std::vector<std::string> findings = Findings(placed, limits);
      EXPECT_TRUE(findings.empty()) << findings.size() << " findings, first: " << findings.front();
      // The schedule checks, given the same rest and limits, agree on every day.
      EXPECT_EQ(ScheduleCheckFindings(t, limits), 0);
      // The order of rounds holds: no match before one that leads into it.
      for (const TMatch* match : placed)
        for (const TMatch* source : {match->Source1(), match->Source2()})
          if (source && source->IsMatch() && source->PlayTime() != 0) {
            EXPECT_LT(source->PlayTime(), match->PlayTime()) << match->Planning();
          }
    }
  }
}

// The check above is not empty-handed: the same tournament planned without rest or limits
// breaks them.
TEST(PlanEngineProperty, UnlimitedRunBreaksTheLimits) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2026, 1, 1));
  scope->Clock = &clock;
  TTournament t;
  TPlanTournament plan(t,
                       {.Matches = 120, .Seed = 1, .Days = 5, .SlotsPerDay = 12, .Courts = 6, .DrawSize = 8});
  const TPlanRunLimits none{
      .RestTime = 0, .MaxMatchesPerDay = 0, .MaxMatchesPerEvent = 0, .MaxSinglesPerDay = 0};
  const std::vector<TMatch*> placed = PlanMatchesOneByOne(t, plan.PlanOrder(), none);
  const TPlanRunLimits checked{
      .RestTime = 60, .MaxMatchesPerDay = 3, .MaxMatchesPerEvent = 2, .MaxSinglesPerDay = 2};
  EXPECT_FALSE(Findings(placed, checked).empty());
  EXPECT_GT(ScheduleCheckFindings(t, checked), 0);
}

// A run with the shared capacity cache gives every match the time a run without it gives.
TEST(PlanEngineProperty, SharedCacheChangesNoAnswer) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2026, 1, 1));
  scope->Clock = &clock;
  const TPlanTournament::TOptions options{
      .Matches = 150, .Seed = 9, .Days = 4, .SlotsPerDay = 10, .Courts = 4, .DrawSize = 8};
  const TPlanRunLimits limits{
      .RestTime = 60, .MaxMatchesPerDay = 3, .MaxMatchesPerEvent = 2, .MaxSinglesPerDay = 2};
  std::vector<TDateTime> times[2];
  for (int run = 0; run < 2; ++run) {
    TTournament t;
    TPlanTournament plan(t, options);
    PlanMatchesOneByOne(t, plan.PlanOrder(), limits, run == 0);
    for (const TMatch* match : t.Matches())
      times[run].push_back(match->PlayTime());
  }
  EXPECT_EQ(times[0], times[1]);
  EXPECT_GT(std::count_if(times[0].begin(), times[0].end(), [](TDateTime time) { return time != 0; }), 100);
}
