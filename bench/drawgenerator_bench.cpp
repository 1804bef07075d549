#include "model/draws/drawgenerator.h"

#include <benchmark/benchmark.h>

namespace {

template <class Make>
void RunGenerator(benchmark::State& state, Make make) {
  int64_t records = 0;
  for (auto _ : state) {
    TDrawGenerator g;
    make(g, static_cast<int32_t>(state.range(0)));
    records += g.DBMatches.Count();
    benchmark::DoNotOptimize(g.DBMatches.Count());
  }
  state.counters["records/us"] =
      benchmark::Counter(static_cast<double>(records) / 1e6, benchmark::Counter::kIsRate);
}

void BM_Elimination(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeProgressive(n, 1, 0, 0); });
}
void BM_Monrad(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeProgressive(n, 1, n, 0); });
}
void BM_FullFeedIn(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeConsolationFullFeedIn(n, 2); });
}
void BM_FullRepechage(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeConsolationFullRepechage(n); });
}
void BM_RoundRobin(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeRoundRobin(n, 2); });
}

void BM_Compass(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeCompass(n); });
}
void BM_DoubleElimination(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeDoubleElimination(n); });
}
void BM_Continuous(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeContinuous(n); });
}
void BM_AMT(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeAMT(n); });
}
void BM_Matchplay(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeMatchplay(n); });
}
void BM_RankingSystem(benchmark::State& s) {
  RunGenerator(s, [](TDrawGenerator& g, int32_t n) { g.MakeRankingSystem16_5(n); });
}

// A large tournament: 300 draws of 32 lines with a first-round consolation.
void BM_LargeTournament(benchmark::State& state) {
  for (auto _ : state)
    for (int32_t i = 0; i < 300; ++i) {
      TDrawGenerator g;
      g.MakeProgressive(32, 1, 0, 0);
      g.MakeConsolationFirstRound(32);
      benchmark::DoNotOptimize(g.DBMatches.Count());
    }
}

BENCHMARK(BM_Elimination)->RangeMultiplier(2)->Range(2, 512);
BENCHMARK(BM_Monrad)->RangeMultiplier(2)->Range(2, 256);
BENCHMARK(BM_FullFeedIn)->RangeMultiplier(2)->Range(4, 256);
BENCHMARK(BM_FullRepechage)->RangeMultiplier(2)->Range(4, 256);
BENCHMARK(BM_RoundRobin)->RangeMultiplier(2)->Range(2, 64);
BENCHMARK(BM_Compass)->RangeMultiplier(2)->Range(2, 64);
BENCHMARK(BM_DoubleElimination)->RangeMultiplier(2)->Range(4, 64);
BENCHMARK(BM_Continuous)->Arg(16)->Arg(32);
BENCHMARK(BM_AMT)->RangeMultiplier(2)->Range(4, 512);
BENCHMARK(BM_Matchplay)->RangeMultiplier(2)->Range(2, 256);
BENCHMARK(BM_RankingSystem)->Arg(16);
BENCHMARK(BM_LargeTournament)->Unit(benchmark::kMillisecond);

}  // namespace
