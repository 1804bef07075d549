#include "draws/swissengine.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// A Swiss ladder of `players` after `rounds` rounds paired by the engine with random results
// (the same every run): the lasting participants with their wins and the pairings played.
struct TLadder {
  TTournament Tournament;
  TSwissEntries Everyone;
  std::vector<std::pair<TSwissEntry*, TSwissEntry*>> Played;
  std::mt19937 Random{8};

  TLadder(int32_t players, int32_t rounds) {
    TTournamentBuilder builder(Tournament);
    TEvent* event = builder.Event("MS");
    for (int32_t i = 0; i < players; ++i)
      Everyone.Add()->Entry = builder.Entry(event);
    for (int32_t round = 1; round <= rounds; ++round) {
      TSwissEntries order = Order();
      TSwissEngine engine;
      Fill(engine);
      engine.InitSwissEntries(order);
      if (!engine.GenerateMatches())
        break;
      for (int32_t k = 0; k < engine.CurrentMatches.Count(); ++k) {
        TSwissEntry* a = Everyone.FindEntry(engine.CurrentMatches[k]->SwissEntry1->Entry);
        TSwissEntry* b = Everyone.FindEntry(engine.CurrentMatches[k]->SwissEntry2->Entry);
        Played.emplace_back(a, b);
        ++(Random() % 2 ? a : b)->NumWins;
      }
    }
  }

  // The next round's participants in pairing order.
  TSwissEntries Order() {
    TSwissEntries order;
    for (int32_t i = 0; i < Everyone.Count(); ++i) {
      TSwissEntry* item = order.Add();
      item->Entry = Everyone[i]->Entry;
      item->NumWins = Everyone[i]->NumWins;
      item->RandomTag = std::uniform_int_distribution<int32_t>(1, 10000)(Random);
    }
    order.SortByeWinsSeedRandom();
    return order;
  }

  void Fill(TSwissEngine& engine) const {
    for (const auto& [a, b] : Played)
      engine.PreviousMatches.AddMatch(a, b);
  }
};

// Pairing round 8 of a ladder of 100: the candidate lists and the search.
void BM_SwissRound(benchmark::State& state) {
  TLadder ladder(static_cast<int32_t>(state.range(0)), 7);
  const TSwissEntries order = ladder.Order();
  int64_t pairs = 0;
  for (auto _ : state) {
    TSwissEngine engine;
    ladder.Fill(engine);
    engine.InitSwissEntries(order);
    benchmark::DoNotOptimize(engine.GenerateMatches());
    pairs = engine.CurrentMatches.Count();
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}

// Baseline for the figure above: the same round without the search (previous pairings and
// candidate lists only).
void BM_SwissRoundCandidatesOnly(benchmark::State& state) {
  TLadder ladder(static_cast<int32_t>(state.range(0)), 7);
  const TSwissEntries order = ladder.Order();
  for (auto _ : state) {
    TSwissEngine engine;
    ladder.Fill(engine);
    engine.InitSwissEntries(order);
    benchmark::DoNotOptimize(engine.SwissEntries.Count());
  }
}

}  // namespace

BENCHMARK(BM_SwissRound)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwissRoundCandidatesOnly)->Arg(100)->Unit(benchmark::kMicrosecond);
