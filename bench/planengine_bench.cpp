// The automatic planning's loop: each unplanned match of generated tournaments (about 750,
// 1,500 and 3,000 matches on 40 courts over seven days of 24 half-hour slots, players in two
// to four events) gets a new planning engine with rest time and limits, its first free cell
// and the validity test, and takes that time at once. Beside it, in the same run, a plain
// first fit of the same matches on slot capacity alone; the ratio is the figure to watch.
// BM_PlanGrowth reports t(3,000) / t(750): near 4 when each match costs the same at any size.
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/scheduling/planrun.h"
#include "tests/support/fakes.h"
#include "tests/support/plantournament.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
constexpr int32_t Days = 7, Slots = 24, Courts = 40;
const TPlanRunLimits Limits{
    .RestTime = 60, .MaxMatchesPerDay = 3, .MaxMatchesPerEvent = 2, .MaxSinglesPerDay = 2};

struct TBuilt {
  TTournament Tournament;
  std::unique_ptr<TPlanTournament> Plan;
};

std::unique_ptr<TBuilt> Build(int32_t matches) {
  auto built = std::make_unique<TBuilt>();
  built->Plan =
      std::make_unique<TPlanTournament>(built->Tournament, TPlanTournament::TOptions{.Matches = matches,
                                                                                     .Seed = 17,
                                                                                     .Days = Days,
                                                                                     .SlotsPerDay = Slots,
                                                                                     .Courts = Courts,
                                                                                     .DrawSize = 32,
                                                                                     .Year = 2027});
  return built;
}

// Each match in the first slot that still has a court, nothing else considered.
int32_t FirstFit(TTournament& t, const std::vector<TMatch*>& order) {
  std::vector<int32_t> used(static_cast<size_t>(Days) * Slots, 0);
  const TTournamentDays& days = t.TournamentDays();
  int32_t placed = 0;
  for (TMatch* match : order)
    for (size_t cell = 0; cell < used.size(); ++cell)
      if (used[cell] < Courts) {
        ++used[cell];
        match->SetPlayTime(
            days[static_cast<int32_t>(cell) / Slots]->TournamentTimes()[cell % Slots]->DateTime());
        ++placed;
        break;
      }
  return placed;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Milliseconds of the planning loop over a fresh tournament of that size.
double TimePlanRun(int32_t matches, int64_t* placed = nullptr, int64_t* planned = nullptr,
                   bool matchOrder = true) {
  auto built = Build(matches);
  const std::vector<TMatch*> order = built->Plan->PlanOrder();
  const auto start = std::chrono::steady_clock::now();
  const std::vector<TMatch*> done = PlanMatchesOneByOne(built->Tournament, order, Limits, true, matchOrder);
  const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
  if (placed)
    *placed = std::count_if(done.begin(), done.end(), [](const TMatch* match) { return match->IsMatch(); });
  if (planned)
    *planned = static_cast<int64_t>(order.size());
  return ms;
}

struct TClockScope {
  TClockScope() { scope->Clock = &clock; }
  TScopedProgramContext scope;
  TFakeClock clock{EncodeDate(2027, 1, 1)};
};

void BM_PlanRun(benchmark::State& state) {
  TClockScope clock;
  const int32_t matches = static_cast<int32_t>(state.range(0));
  double engineMs = 0, firstFitMs = 0;
  int64_t placed = 0, planned = 0;
  // Manual time: the reported time is the planning loop alone, without building.
  for (auto _ : state) {
    const double ms = TimePlanRun(matches, &placed, &planned);
    engineMs += ms;
    state.SetIterationTime(ms / 1000);
    auto plain = Build(matches);
    const std::vector<TMatch*> order = plain->Plan->PlanOrder();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(FirstFit(plain->Tournament, order));
    firstFitMs += Milliseconds(std::chrono::steady_clock::now() - start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(planned);
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["engine_ms"] = engineMs / runs;
  state.counters["firstfit_ms"] = firstFitMs / runs;
  state.counters["engine_per_firstfit"] = firstFitMs > 0 ? engineMs / firstFitMs : 0;
}
BENCHMARK(BM_PlanRun)
    ->Arg(750)
    ->Arg(1500)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

// Argument 1: with the order in the slot, as the automatic planning does; 0: the engines alone.
void BM_PlanGrowth(benchmark::State& state) {
  TClockScope clock;
  const bool matchOrder = state.range(0) != 0;
  double small = 0, large = 0;
  for (auto _ : state) {
    const double a = TimePlanRun(750, nullptr, nullptr, matchOrder);
    const double b = TimePlanRun(3000, nullptr, nullptr, matchOrder);
    small += a;
    large += b;
    state.SetIterationTime((a + b) / 1000);
  }
  state.counters["t750_ms"] = small / static_cast<double>(state.iterations());
  state.counters["t3000_ms"] = large / static_cast<double>(state.iterations());
  state.counters["t3000_per_t750"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_PlanGrowth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
