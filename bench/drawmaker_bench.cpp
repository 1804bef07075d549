#include "draws/drawmaker.h"
#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"
#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

// One stage of one knock-out of `lines` lines, full, a quarter of it seeded (at most 32),
// players spread over clubs and countries the same way every run.
struct TStageOfEntries {
  TTournament Tournament;
  TStage* Stage = nullptr;

  explicit TStageOfEntries(int32_t lines) {
    TTournamentBuilder builder(Tournament);
    TEvent* event = builder.Event("MS");
    Stage = builder.Stage(event, 1);
    builder.Generated(event, 1, lines, Stage);
    std::mt19937 random(lines);
    std::vector<TClub*> clubs;
    std::vector<TCountry*> countries;
    for (int32_t i = 0; i < lines / 4; ++i) {
      clubs.push_back(Tournament.Clubs().Add());
      clubs.back()->Name = QStringLiteral("Club %1").arg(i);
    }
    for (int32_t i = 0; i < 12; ++i) {
      countries.push_back(Tournament.Countries().Add());
      countries.back()->Name = QStringLiteral("Country %1").arg(i);
    }
    const int32_t seeds = std::min(32, lines / 4);
    for (int32_t i = 1; i <= lines; ++i) {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("Player %1").arg(i);
      player->SetClub(clubs[random() % clubs.size()]);
      player->Country = countries[random() % countries.size()];
      TEntry* entry = builder.Entry(event);
      entry->SetPlayer1(player);
      entry->AddToStage(Stage)->Seed1 = i <= seeds ? i : 0;
    }
  }
};

// The lottery of one stage, with club and country separation or without any; the counters
// give the tries the search took (it stops at the first lottery without errors) and the
// errors of the one it kept.
void BM_Lottery(benchmark::State& state) {
  const int32_t lines = static_cast<int32_t>(state.range(0));
  const bool separated = state.range(1) != 0;
  TStageOfEntries stage(lines);
  TRandomSource random(7);
  TDrawMaker maker(random);
  maker.Stage = stage.Stage;
  maker.SeparationType = separated ? 1 : 0;
  maker.SeparationType2 = separated ? 4 : 0;
  maker.SeparationOptimization = 2;
  int64_t tries = 0, runs = 0, errors = 0;
  uint32_t seed = 1;
  for (auto _ : state) {
    maker.Execute(seed++);
    tries += maker.TriesRun();
    errors += maker.BestNumErrors;
    ++runs;
  }
  state.counters["tries"] = static_cast<double>(tries) / static_cast<double>(runs);
  state.counters["errors"] = static_cast<double>(errors) / static_cast<double>(runs);
  state.SetLabel(separated ? "club and country" : "no separation");
}

// One lottery with club and country separation on the same run seed every time.
struct TSeparatedLottery {
  TStageOfEntries Stage;
  TRandomSource Random{7};
  TDrawMaker Maker{Random};
  explicit TSeparatedLottery(int32_t lines) : Stage(lines) {
    Maker.Stage = Stage.Stage;
    Maker.SeparationType = 1;
    Maker.SeparationType2 = 4;
    Maker.SeparationOptimization = 2;
  }
  double Seconds() {
    const auto start = std::chrono::steady_clock::now();
    Maker.Execute(1);
    return SecondsSince(start);
  }
};

// How the separated lottery grows from 128 to 512 lines (four times the lines; the search
// runs 1,000 tries above 128 participants instead of 5,000), pair by pair.
void BM_LotteryGrowth(benchmark::State& state) {
  TSeparatedLottery small(128), large(512);
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(5, [&] { return large.Seconds(); }, [&] { return small.Seconds(); }));
}

}  // namespace

BENCHMARK(BM_LotteryGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lottery)->ArgsProduct({{128, 512}, {0, 1}})->Unit(benchmark::kMillisecond);
