// Opening a tournament file of team leagues with about 10,000 rubbers (round robins of ten
// teams, five rubbers a tie, members with a withdrawal and a replacement, most ties played),
// beside reading the same rows with plain SQLite statements in the same run. The timed opening
// is the whole load, tail included.
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "tests/support/files/tournamentfile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include "bench/plainsqlite.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {
struct TFile {
  QTemporaryDir Dir;
  QString Name;
  int32_t Rubbers = 0;
};

std::unique_ptr<TFile> MakeFile(int32_t rubbers) {
  auto file = std::make_unique<TFile>();
  file->Name = file->Dir.filePath(QStringLiteral("leagues.jx"));
  file->Rubbers = WriteTeamLeagueFile(file->Name, rubbers);
  // Opened once, so that what a first opening adds is in the file before timing.
  TMemorySecretStore secrets;
  TDM opener(&secrets);
  opener.Open(file->Name);
  TTournament opened;
  opener.ConnectDB(opened);
  if (opener.LoadTournament(opened) != 0 || opened.SubMatches().Count() != file->Rubbers)
    throw std::runtime_error("the generated leagues do not open");
  return file;
}

TFile& File() {
  static std::unique_ptr<TFile> file = MakeFile(10000);
  return *file;
}

void BM_OpenTeamLeagues(benchmark::State& state) {
  TFile& file = File();
  TMemorySecretStore secrets;
  for (auto _ : state) {
    state.PauseTiming();
    auto tournament = std::make_unique<TTournament>();
    TDM dm(&secrets);
    dm.Open(file.Name);
    dm.ConnectDB(*tournament);
    state.ResumeTiming();
    const int32_t result = dm.LoadTournament(*tournament);
    state.PauseTiming();
    if (result != 0 || tournament->SubMatches().Count() != file.Rubbers)
      state.SkipWithError("the file did not load");
    dm.Close();
    tournament.reset();
    state.ResumeTiming();
  }
  state.counters["rubbers"] = file.Rubbers;
  state.SetItemsProcessed(state.iterations() * file.Rubbers);
}

// Every row of the tables the opening reads the leagues from, every column fetched by its type.
void BM_PlainSqliteReadTeamLeagues(benchmark::State& state) {
  TFile& file = File();
  for (auto _ : state) {
    state.PauseTiming();
    SQLite::Database db(file.Name.toStdString(), SQLite::OPEN_READONLY);
    state.ResumeTiming();
    int64_t sum = 0;
    for (const char* table : {"league", "event", "eventsubmatch", "stage", "player", "teamplayer", "entry",
                              "draw", "playermatch", "submatch"}) {
      SQLite::Statement query(db, std::string("SELECT * FROM ") + table);
      sum += SumOfEveryColumn(query);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rubbers"] = file.Rubbers;
  state.SetItemsProcessed(state.iterations() * file.Rubbers);
}

BENCHMARK(BM_OpenTeamLeagues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSqliteReadTeamLeagues)->Unit(benchmark::kMillisecond);
}  // namespace
