// One result entry on tournaments of 15,000 and 60,000 match positions, grown from the same
// kinds of draw of the same size: set the winner and score, move winner and loser on, save
// (the save hook stands in for the storage) and file the match and the matches it feeds into
// the derived lists. The time
// per entry should not grow with the tournament: compare the two sizes.
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct TGrown {
  std::unique_ptr<TTournament> Tournament = std::make_unique<TTournament>();
  std::unique_ptr<TLargeTournament> Generator;
  std::vector<TMatch*> Open;
  int64_t Saves = 0;
};

TGrown& Grown(int32_t positions) {
  static std::map<int32_t, std::unique_ptr<TGrown>> cache;
  auto& grown = cache[positions];
  if (!grown) {
    grown = std::make_unique<TGrown>();
    TTournament& t = *grown->Tournament;
    TGrown* raw = grown.get();
    t.OnSaveMatch = [raw](TMatch*) { ++raw->Saves; };
    const int32_t cycle = static_cast<int32_t>(TLargeTournament::DrawKinds().size());
    grown->Generator = std::make_unique<TLargeTournament>(
        t, TLargeTournament::TOptions{.Events = cycle, .DrawSize = 32, .Seed = 17});
    const int32_t perCycle = grown->Generator->MatchPositions();
    const int32_t cycles = std::max(1, (positions + perCycle / 2) / perCycle);
    if (cycles > 1)
      grown->Generator->AddEvents((cycles - 1) * cycle);
    grown->Open = grown->Generator->OpenMatches();
  }
  return *grown;
}

// Takes the results back, latest first, as the program does when a result is cleared.
void Undo(std::vector<TMatch*>& decided) {
  for (auto it = decided.rbegin(); it != decided.rend(); ++it) {
    (*it)->SetWinner(0);
    (*it)->ProcessWinner();
    (*it)->Save();
  }
  decided.clear();
}

void BM_ResultEntry(benchmark::State& state) {
  TGrown& grown = Grown(static_cast<int32_t>(state.range(0)));
  TTournament& t = *grown.Tournament;
  size_t next = 0;
  std::vector<TMatch*> decided;
  for (auto _ : state) {
    if (next == grown.Open.size()) {
      state.PauseTiming();
      Undo(decided);
      next = 0;
      state.ResumeTiming();
    }
    TMatch* match = grown.Open[next++];
    match->Scores.Set(1, 1, 6);
    match->Scores.Set(1, 2, 4);
    match->SetWinner(1);
    match->ProcessWinner();
    match->Save();
    decided.push_back(match);
  }
  // Outside the timed loop: the next run starts from the same tournament.
  Undo(decided);
  state.counters["positions"] = grown.Generator->MatchPositions();
  state.counters["finished"] = t.FinishedMatches().Count();
  state.counters["unscheduled"] = t.UnscheduledMatches().Count();
}

BENCHMARK(BM_ResultEntry)->Arg(15000)->Arg(60000)->Unit(benchmark::kMicrosecond);

}  // namespace
