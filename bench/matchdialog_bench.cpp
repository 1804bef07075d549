// Loading the match dialog's form for one match of a generated tournament of about 10,000
// match positions, 60 courts and 200 officials: the court list with busy marks, the sorted
// officials, the scoring formats, the players' rows. Beside it one plain pass over the same
// matches and officials (reading what loading reads), measured in the same run; the ratio is
// the figure to watch.
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "results/matchpropertiesform.h"
#include "tests/support/fakes.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TGenerated {
  TTournament Tournament;
  std::unique_ptr<TLargeTournament> Generator;
  TMatch* Match = nullptr;
};

TGenerated& Generated() {
  static std::unique_ptr<TGenerated> generated;
  if (!generated) {
    generated = std::make_unique<TGenerated>();
    TTournament& t = generated->Tournament;
    t.InitSport(0, ttRacquet);
    generated->Generator = std::make_unique<TLargeTournament>(
        t, TLargeTournament::TOptions{.Events = 4, .DrawSize = 32, .Seed = 31, .Courts = 60});
    while (generated->Generator->MatchPositions() < 10000)
      generated->Generator->AddEvents(2);
    for (int32_t i = 0; i < 200; ++i) {
      TOfficial* official = t.Officials().Add();
      official->Name = QStringLiteral("Official %1").arg((i * 7919) % 200, 3, 10, QLatin1Char('0'));
      official->FirstName = QStringLiteral("Sam");
      official->QORfunction = 10;
    }
    for (const char* name : {"Best of three", "Match tie-break", "Short sets"})
      t.ScoringFormats().Add()->Name = QString::fromLatin1(name);
    generated->Match = generated->Generator->OpenMatches().front();
  }
  return *generated;
}

void Count(benchmark::State& state, const TTournament& t) {
  state.counters["positions"] = t.Matches().Count();
  state.counters["courts"] = t.Courts().Count();
  state.counters["officials"] = t.Officials().Count();
}

void BM_PlainMatchAndOfficialPass(benchmark::State& state) {
  TGenerated& g = Generated();
  const TDateTime playTime = g.Match->PlayTime();
  for (auto _ : state) {
    int64_t sum = 0;
    for (TMatch* match : g.Tournament.Matches())
      sum += match->PlayTime() == playTime ? 1 : 0;
    for (TOfficial* official : g.Tournament.Officials())
      sum += official->Name.size();
    benchmark::DoNotOptimize(sum);
  }
  Count(state, g.Tournament);
}
BENCHMARK(BM_PlainMatchAndOfficialPass)->Unit(benchmark::kMicrosecond);

void BM_LoadMatchForm(benchmark::State& state) {
  TGenerated& g = Generated();
  TFakeClock clock(45800.5);
  TScriptedUserInterface ui;
  for (auto _ : state) {
    TMatchPropertiesForm form(g.Tournament, ui, clock);
    form.SetMatch(g.Match);
    benchmark::DoNotOptimize(form.Court.Count() + form.Umpire.Count());
  }
  Count(state, g.Tournament);
}
BENCHMARK(BM_LoadMatchForm)->Unit(benchmark::kMicrosecond);

}  // namespace
