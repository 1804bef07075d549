// The tournament statistics of the reports and the overview page on a generated tournament
// of about 15,000 match positions: durations by round, court use per day and each event's
// progress. Each figure stands beside one plain pass over the same matches (reading the
// fields every statistic reads), measured in the same run; the ratio is the figure to watch.
#include "foundation/datetime.h"
#include "model/information/dailymatchdata.h"
#include "model/information/eventinfo.h"
#include "model/information/eventstatistic.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Built once: the generator's tournament, its finished matches played on courts over four
// tournament days with start and end times.
TTournament& Generated() {
  static std::unique_ptr<TTournament> tournament;
  static std::unique_ptr<TLargeTournament> generator;
  if (!tournament) {
    tournament = std::make_unique<TTournament>();
    TTournament& t = *tournament;
    generator = std::make_unique<TLargeTournament>(
        t, TLargeTournament::TOptions{.Events = 4, .DrawSize = 32, .Seed = 23});
    while (generator->MatchPositions() < 15000)
      generator->AddEvents(2);
    const TDateTime firstDay = EncodeDate(2025, 6, 2);
    for (int32_t day = 0; day < 4; ++day)
      t.TournamentDays().Add()->Date = firstDay + day;
    std::vector<TCourt*> courts(t.Courts().begin(), t.Courts().end());
    int32_t n = 0;
    for (TMatch* match : t.Matches()) {
      if (match->Winner() == 0 || !match->IsMatch() || courts.empty())
        continue;
      const TDateTime planned = firstDay + n % 4 + (9.0 + (n / 4 % 20) * 0.5) / 24.0;
      match->SetCourt(courts[(n / 4) % courts.size()]);
      match->SetPlayTime(planned);
      match->StartTime = planned + (n % 7) / 1440.0;
      match->EndTime = match->StartTime + (40 + n % 50) / 1440.0;
      match->SetDuration(40 + n % 50);
      match->Shuttles = 2 + n % 5;
      ++n;
    }
  }
  return *tournament;
}

void Count(benchmark::State& state, TTournament& t) {
  state.counters["positions"] = t.Matches().Count();
}

void BM_PlainMatchPass(benchmark::State& state) {
  TTournament& t = Generated();
  for (auto _ : state) {
    int64_t sum = 0;
    for (TMatch* match : t.Matches())
      if (match->Winner() != 0 && match->ScoreStatus() == 0)
        sum += match->Duration() + match->Shuttles + static_cast<int64_t>(match->PlayTime());
    benchmark::DoNotOptimize(sum);
  }
  Count(state, t);
}
BENCHMARK(BM_PlainMatchPass)->Unit(benchmark::kMicrosecond);

void BM_MakeEventStatistics(benchmark::State& state) {
  TTournament& t = Generated();
  for (auto _ : state) {
    t.MakeEventStatistics(1);
    benchmark::DoNotOptimize(t.EventStatisticsM().Count());
  }
  Count(state, t);
}
BENCHMARK(BM_MakeEventStatistics)->Unit(benchmark::kMicrosecond);

void BM_MakeDailyMatchDataList(benchmark::State& state) {
  TTournament& t = Generated();
  for (auto _ : state) {
    t.MakeDailyMatchDataList();
    benchmark::DoNotOptimize(t.DailyMatchDatas().Count());
  }
  Count(state, t);
  state.counters["court_days"] = t.DailyMatchDatas().Count();
}
BENCHMARK(BM_MakeDailyMatchDataList)->Unit(benchmark::kMicrosecond);

void BM_MakeEventInfoList(benchmark::State& state) {
  TTournament& t = Generated();
  for (auto _ : state) {
    t.MakeEventInfoList();
    benchmark::DoNotOptimize(t.EventInfoList().Count());
  }
  Count(state, t);
}
BENCHMARK(BM_MakeEventInfoList)->Unit(benchmark::kMicrosecond);

}  // namespace
