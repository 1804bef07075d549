// Building and binding every draw view of a generated tournament of about 15,000 match
// positions (every draw kind of the generator), beside the data module's load of the same
// file in the same run: the ratio of the two is the figure to watch.
#include "controls/drawviewset.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "tests/support/files/tournamentfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

struct TFile {
  QTemporaryDir Dir;
  QString Name;
  int32_t Positions = 0;
};

TFile& File() {
  static std::unique_ptr<TFile> file;
  if (!file) {
    file = std::make_unique<TFile>();
    file->Name = file->Dir.filePath(QStringLiteral("views.jx"));
    file->Positions = WriteOpenedLargeTournamentFile(file->Name, 15000);
  }
  return *file;
}

// The tournament of the file, loaded once, for the view builds to work on.
struct TLoaded {
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
};

TLoaded& Loaded() {
  static std::unique_ptr<TLoaded> loaded;
  if (!loaded) {
    loaded = std::make_unique<TLoaded>();
    loaded->DM.Open(File().Name);
    loaded->DM.ConnectDB(loaded->Tournament);
    loaded->DM.LoadTournament(loaded->Tournament);
  }
  return *loaded;
}

void BM_LoadTournament(benchmark::State& state) {
  TFile& file = File();
  for (auto _ : state) {
    TMemorySecretStore secrets;
    TDM dm(&secrets);
    dm.Open(file.Name);
    TTournament tournament;
    dm.ConnectDB(tournament);
    benchmark::DoNotOptimize(dm.LoadTournament(tournament));
    state.PauseTiming();
    dm.Close();
    tournament.Clear();
    state.ResumeTiming();
  }
  state.counters["positions"] = file.Positions;
}
BENCHMARK(BM_LoadTournament)->Unit(benchmark::kMillisecond);

void BM_BuildAndBindDrawViews(benchmark::State& state) {
  TLoaded& loaded = Loaded();
  int64_t views = 0;
  for (auto _ : state) {
    TDrawViewSet set(loaded.Tournament, nullptr, nullptr);
    for (TDraw* draw : loaded.Tournament.Draws())
      set.LoadKorvelDraw(draw);
    views = int64_t(set.AllViews().size());
    state.PauseTiming();
    set.Clear();
    state.ResumeTiming();
  }
  state.counters["draws"] = loaded.Tournament.Draws().Count();
  state.counters["views"] = double(views);
}
BENCHMARK(BM_BuildAndBindDrawViews)->Unit(benchmark::kMillisecond);

}  // namespace
