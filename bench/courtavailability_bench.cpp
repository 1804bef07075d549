// The court counters of the planning grid (CalculateCourtAvailability) on generated
// tournaments: at full size 10 days of 40 slots, 40 courts in four locations and 6,000
// planned matches, and at a quarter of that. Each stands beside a pass that only finds every
// planned match's slot, measured in the same run; the ratio is the figure to watch.
#include "foundation/datetime.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/courtavailability.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct TSize {
  int32_t Days, Slots, Courts, Matches;
};

const TSize Sizes[] = {{10, 40, 40, 6000}, {5, 20, 20, 1500}};

// Built once per size: slots every 20 minutes from 08:00 with a capacity for each location,
// matches planned round the grid, a third on a court, a third at a location, a third unplaced.
TTournament& Generated(int32_t index) {
  static std::map<int32_t, std::pair<std::unique_ptr<TTournament>, std::unique_ptr<TLargeTournament>>> built;
  auto& entry = built[index];
  if (entry.first)
    return *entry.first;
  const TSize& size = Sizes[index];
  entry.first = std::make_unique<TTournament>();
  TTournament& t = *entry.first;
  entry.second = std::make_unique<TLargeTournament>(t, TLargeTournament::TOptions{.Events = 8,
                                                                                  .DrawSize = 64,
                                                                                  .Seed = 29,
                                                                                  .ResultPercent = 0,
                                                                                  .PlannedPercent = 0,
                                                                                  .Courts = size.Courts});
  int32_t real = 0;
  while (real < size.Matches) {
    entry.second->AddEvents(4);
    real = 0;
    for (TMatch* match : t.Matches())
      real += match->IsMatch() && !match->Completed() ? 1 : 0;
  }
  TLocation* locations[4];
  for (TLocation*& location : locations)
    location = t.Locations().Add();
  int32_t c = 0;
  for (TCourt* court : t.Courts())
    court->SetLocation(locations[c++ % 4]);
  t.TournamentDays().SetNrOfTimesPerDay(size.Slots);
  const TDateTime firstDay = EncodeDate(2025, 6, 2);
  for (int32_t d = 0; d < size.Days; ++d) {
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = firstDay + d;
    for (int32_t s = 0; s < size.Slots; ++s) {
      TTournamenttime* slot = day->TournamentTimes()[s];
      slot->Time = EncodeTime(8 + s / 3, s % 3 * 20, 0, 0);
      for (TLocation* location : locations)
        slot->SetLocationCapacity(location, size.Courts / 4);
    }
  }
  int32_t n = 0;
  std::vector<TCourt*> courts(t.Courts().begin(), t.Courts().end());
  for (TMatch* match : t.Matches()) {
    if (n == size.Matches)
      break;
    if (!match->IsMatch() || match->Completed())
      continue;
    const int32_t day = n % size.Days, slot = n / size.Days % size.Slots;
    match->SetPlayTime(firstDay + day + EncodeTime(8 + slot / 3, slot % 3 * 20, 0, 0));
    if (n % 3 == 0)
      match->SetCourt(courts[n / 3 % courts.size()]);
    else if (n % 3 == 1)
      match->SetLocation(locations[n % 4]);
    ++n;
  }
  return t;
}

// Every second court is chosen for planning.
void PlanCourts(TTournament& t, TCourtList& plan) {
  int32_t c = 0;
  for (TCourt* court : t.Courts())
    if (c++ % 2 == 0)
      plan.Add(court);
}

void Count(benchmark::State& state, TTournament& t) {
  state.counters["courts"] = t.Courts().Count();
  state.counters["slots"] = t.TournamentDays().Count() * t.TournamentDays().NrOfTimesPerDay();
}

void BM_FindEachMatchSlot(benchmark::State& state) {
  TTournament& t = Generated(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    int64_t found = 0;
    for (TMatch* match : t.Matches())
      if (!match->Completed() && match->PlayTime() != 0 && match->IsMatch())
        found += DateTimeToTournamentTime(t, match->PlayTime()) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  Count(state, t);
}
BENCHMARK(BM_FindEachMatchSlot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalculateCourtAvailability(benchmark::State& state) {
  TTournament& t = Generated(static_cast<int32_t>(state.range(0)));
  t.CourtAvailability = 0;
  TCourtList plan;
  PlanCourts(t, plan);
  for (auto _ : state) {
    CalculateCourtAvailability(t, plan, nullptr);
    benchmark::DoNotOptimize(t.TournamentDays()[0]->TournamentTimes()[0]->TotalCourtsUsed);
  }
  Count(state, t);
}
BENCHMARK(BM_CalculateCourtAvailability)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalculateCourtAvailabilityPerCourt(benchmark::State& state) {
  TTournament& t = Generated(static_cast<int32_t>(state.range(0)));
  t.CourtAvailability = 1;
  TCourtList plan;
  PlanCourts(t, plan);
  for (auto _ : state) {
    CalculateCourtAvailability(t, plan, nullptr);
    benchmark::DoNotOptimize(t.TournamentDays()[0]->TournamentTimes()[0]->TotalCourtsUsed);
  }
  t.CourtAvailability = 0;
  Count(state, t);
}
BENCHMARK(BM_CalculateCourtAvailabilityPerCourt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
