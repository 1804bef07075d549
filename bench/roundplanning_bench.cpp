// A round's preview in the round planning: the 128 first-round matches of a knock-out of 256
// placed from the first slot of three days on 40 courts, each through its own engine, with
// courts assigned from the rotation. Beside it, in the same run, the bare engine loop placing
// the same matches with the same limits.
//
// A day's schedule generated from its rows: about 500 matches of generated draws on one day
// of 24 half-hour slots and 40 courts, one row per round, every match through its own planning
// engine with rest time and courts assigned, in one bulk save. Beside it, in the same run, the
// bare engine loop placing the same matches; the ratio is the figure to watch (the rows, the
// sort, the court choice and the save on top of the engines).
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentschedule.h"
#include "scheduling/gui/dailyschedule.h"
#include "scheduling/gui/planroundform.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/scheduling/planrun.h"
#include "tests/support/fakes.h"
#include "tests/support/plantournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int32_t DayMatches = 500, DaySlots = 24, DayCourts = 40;

struct TBuiltDay {
  TTournament Tournament;
  std::unique_ptr<TPlanTournament> Plan;
};

// The tournament and one row per round of every draw on its only day.
std::unique_ptr<TBuiltDay> BuildDay() {
  auto built = std::make_unique<TBuiltDay>();
  built->Plan = std::make_unique<TPlanTournament>(
      built->Tournament, TPlanTournament::TOptions{.Matches = DayMatches,
                                                   .Seed = 23,
                                                   .Days = 1,
                                                   .SlotsPerDay = DaySlots,
                                                   .Courts = DayCourts,
                                                   .DrawSize = 32,
                                                   .Year = 2027});
  TTournament& t = built->Tournament;
  int32_t order = 0;
  for (TDraw* draw : t.Draws()) {
    TMatchList rounds;
    draw->Rounds(rounds);
    for (TMatch* round : rounds) {
      TTournamentSchedule* row = t.TournamentSchedules().Add();
      row->TournamentDay = t.TournamentDays()[0];
      row->SetMatch(round);
      row->SortOrder = order++;
    }
  }
  return built;
}

double Ms(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_GenerateDay(benchmark::State& state) {
  TScopedProgramContext scope;
  TFakeClock clock{EncodeDate(2027, 1, 1)};
  scope->Clock = &clock;
  double runMs = 0, engineMs = 0;
  int64_t placed = 0, total = 0;
  for (auto _ : state) {
    auto day = BuildDay();
    TScriptedUserInterface ui;
    TRandomSource random(3);
    TDailyScheduleRunner runner(day->Tournament, ui, random);
    runner.Day = day->Tournament.TournamentDays()[0];
    runner.Settings.RestTime = 60;
    auto start = std::chrono::steady_clock::now();
    placed = runner.ScheduleOnTimes();
    const double ms = Ms(std::chrono::steady_clock::now() - start);
    total = runner.Total();
    runMs += ms;
    state.SetIterationTime(ms / 1000);

    // The same matches in the same order on a fresh copy, through the engines alone.
    auto bare = BuildDay();
    TDailyScheduleRunner lister(bare->Tournament, ui, random);
    lister.Day = bare->Tournament.TournamentDays()[0];
    TDailyMatchList list;
    TMatchList matches;
    lister.BuildDailyMatchList(list, matches);
    std::vector<TMatch*> order;
    for (const auto& daily : list.Items)
      order.push_back(daily->Match());
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlanMatchesOneByOne(
        bare->Tournament, order,
        TPlanRunLimits{.RestTime = 60, .MaxMatchesPerDay = 99, .MaxMatchesPerEvent = 99, .MaxSinglesPerDay = 99}));
    engineMs += Ms(std::chrono::steady_clock::now() - start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(total);
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["day_ms"] = runMs / runs;
  state.counters["engine_ms"] = engineMs / runs;
  state.counters["day_per_engine"] = engineMs > 0 ? runMs / engineMs : 0;
}
BENCHMARK(BM_GenerateDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

constexpr int32_t RoundLines = 256, RoundCourts = 40;

void BM_RoundPreview(benchmark::State& state) {
  TScopedProgramContext scope;
  TFakeClock clock{EncodeDate(2027, 1, 1)};
  scope->Clock = &clock;
  TTournament t;
  TPlanTournament plan(t, TPlanTournament::TOptions{.Matches = RoundLines / 2,
                                                    .Seed = 5,
                                                    .Days = 3,
                                                    .SlotsPerDay = 24,
                                                    .Courts = RoundCourts,
                                                    .DrawSize = RoundLines,
                                                    .Year = 2027});
  TMatch* first = plan.PlanOrder().front();
  TMatchList round;
  first->MatchesInSameRound(round, true);
  TSettingsFile file;
  TScriptedUserInterface ui;
  TPlanRoundForm form(t, file.Settings(), ui);
  form.CourtUsage1.BeginUpdate();
  form.LoadSettings();
  form.CourtUsage1.SetTournament(&t);
  form.SetMatch(first);
  form.SetMatchList(round);
  form.CourtUsage1.SetRow(1);
  form.CourtUsage1.SetCol(2);
  form.RestTime.SetValue(60);
  form.MaxMatches.SetValue(99);
  form.MaxMatchesPerEvent.SetValue(99);
  form.MaxSingles.SetValue(99);
  form.AssignCourts.Checked = true;
  form.CourtUsage1.EndUpdate();
  const std::vector<TMatch*> order(form.ScheduledMatches.begin(), form.ScheduledMatches.end());
  double previewMs = 0, engineMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    form.PlanMatches();
    const double ms = Ms(std::chrono::steady_clock::now() - start);
    previewMs += ms;
    state.SetIterationTime(ms / 1000);
    form.Cancel();
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlanMatchesOneByOne(
        t, order,
        TPlanRunLimits{.RestTime = 60, .MaxMatchesPerDay = 99, .MaxMatchesPerEvent = 99, .MaxSinglesPerDay = 99},
        /*shareCache*/ true, /*matchOrder*/ false));  // the preview computes no order in the slot
    engineMs += Ms(std::chrono::steady_clock::now() - start);
    for (TMatch* match : order)
      match->SetPlayTime(0);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(order.size());
  state.counters["placed"] = static_cast<double>(form.Placed());
  state.counters["preview_ms"] = previewMs / runs;
  state.counters["engine_ms"] = engineMs / runs;
  state.counters["preview_per_engine"] = engineMs > 0 ? previewMs / engineMs : 0;
}
BENCHMARK(BM_RoundPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
