// Opening a tournament file of about 15,000 and 30,000 match positions (every draw kind of the
// large-tournament generator, entries placed, some results, and rows of every other table the
// opening reads: venue, days and time slots, levels and ratings, money, messages, orders of
// play, officials, files), beside reading the same rows with plain SQLite statements in the
// same run. The timed opening is the whole load, tail included:
// match classification, sorting of draws and stages, display order and event status.
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/drawcheck.h"
#include "tests/support/everykind.h"
#include "tests/support/files/tournamentfile.h"
#include "bench/ratioreporter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include "bench/plainsqlite.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace {
// Loads the file, gives it one or more objects of every other kind and saves them, in one
// transaction: set-up, not timed.
void AddEveryOtherKind(const QString& fileName) {
  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(fileName);
  TTournament t;
  dm.ConnectDB(t);
  if (dm.LoadTournament(t) != 0)
    throw std::runtime_error("the generated file does not open");
  dm.Connection().exec("BEGIN");
  TLocation* park = t.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Save();
  for (int32_t i = 0; i < 12; ++i) {
    TCourt* court = t.Courts().Add();
    court->Name = QString::number(i + 1);
    court->SetLocation(park);
    court->SortOrder = i;
    court->Save();
  }
  AddEveryKind(t, 11);
  StoreEveryKind(dm, t);
  dm.Connection().exec("COMMIT");
}

// A tournament file written row by row from a generated tournament, ids as generated; then
// the other kinds are added to the loaded tournament and written through the storage.
struct TFile {
  QTemporaryDir Dir;
  QString Name;
  int32_t Positions = 0;
};

std::unique_ptr<TFile> MakeFile(int32_t positions) {
  auto file = std::make_unique<TFile>();
  file->Name = file->Dir.filePath(QStringLiteral("open.jx"));
  file->Positions = WriteOpenedLargeTournamentFile(file->Name, positions);
  AddEveryOtherKind(file->Name);
  return file;
}

// One file per size for the whole run, opened once before timing so that what the first
// opening repairs is in the file already.
TFile& File(int32_t positions) {
  static std::map<int32_t, std::unique_ptr<TFile>> files;
  auto& file = files[positions];
  if (!file)
    file = MakeFile(positions);
  return *file;
}

void BM_OpenTournament(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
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
    if (result != 0 || tournament->Matches().Count() != file.Positions)
      state.SkipWithError("the file did not load");
    dm.Close();
    tournament.reset();
    state.ResumeTiming();
  }
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

// Every row of the tables the opening reads rows from, every column fetched by its type (the
// attached files' bytes are read on demand, so their table is not among them; the opening
// reads the print settings of every draw view, which have no rows here).
int64_t ReadEveryRow(SQLite::Database& db) {
  int64_t sum = 0;
  for (const char* table : {"event",
                            "stage",
                            "player",
                            "entry",
                            "draw",
                            "playermatch",
                            "location",
                            "courttype",
                            "court",
                            "availability",
                            "tournamentday",
                            "tournamenttime",
                            "district",
                            "club",
                            "playerlevel",
                            "paraclass",
                            "Official",
                            "OfficialFunction",
                            "matchofficial",
                            "playerlevelentry",
                            "playerratingentry",
                            "rankingcategory",
                            "rankingentry",
                            "playerzrp",
                            "playerutr",
                            "ratingsection",
                            "entryformitem",
                            "playerentryformitem",
                            "payment",
                            "income",
                            "playerprizemoney",
                            "codeviolation",
                            "message",
                            "messagematch",
                            "matchwarning",
                            "notes",
                            "orderofplay",
                            "orderofplaycourt",
                            "orderofplayitem",
                            "tournamentschedule",
                            "tournamentinformation",
                            "mailtemplate",
                            "league",
                            "leaguescoringformat",
                            "leaguescoringformatitem",
                            "fixture",
                            "printsettings"}) {
    SQLite::Statement query(db, std::string("SELECT * FROM ") + table + " ORDER BY rowid");
    sum += SumOfEveryColumn(query);
  }
  return sum;
}

// Plain SQLite reads of the rows the opening reads.
void BM_PlainSqliteRead(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    SQLite::Database db(file.Name.toStdString(), SQLite::OPEN_READONLY);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadEveryRow(db));
  }
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

// What the opening spends on refusing damaged draws: the wiring check of every draw's slots
// and the check that no draw feeds itself through links, over the same file's rows. Beside
// BM_OpenTournament it gives the share of the opening these checks take.
void BM_DamagedDrawChecks(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
  std::vector<std::vector<TSlotWiring>> draws;
  {
    SQLite::Database db(file.Name.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db,
                            "SELECT draw, planning, van1, van2, wn, vn FROM playermatch ORDER BY draw, id");
    int32_t current = -1;
    while (query.executeStep()) {
      if (query.getColumn(0).getInt() != current) {
        current = query.getColumn(0).getInt();
        draws.emplace_back();
      }
      draws.back().push_back({query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                              query.getColumn(3).getInt(), query.getColumn(4).getInt(),
                              query.getColumn(5).getInt()});
    }
  }
  TMemorySecretStore secrets;
  TTournament tournament;
  TDM dm(&secrets);
  dm.Open(file.Name);
  dm.ConnectDB(tournament);
  if (dm.LoadTournament(tournament) != 0)
    state.SkipWithError("the file did not load");
  for (auto _ : state) {
    for (const std::vector<TSlotWiring>& wiring : draws)
      benchmark::DoNotOptimize(CheckSlotWiring(wiring));
    CheckDrawLinks(tournament);
  }
  dm.Close();
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

// The processor time of this thread: on a shared machine the wall clock also counts the
// stretches another process held the core, which no pair of timings shares evenly.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One timed opening, and one timed plain read of the same rows, for the interleaved ratios.
double OpenSeconds(TFile& file) {
  TMemorySecretStore secrets;
  auto tournament = std::make_unique<TTournament>();
  TDM dm(&secrets);
  dm.Open(file.Name);
  dm.ConnectDB(*tournament);
  const double start = ThreadSeconds();
  const int32_t result = dm.LoadTournament(*tournament);
  const double seconds = ThreadSeconds() - start;
  if (result != 0 || tournament->Matches().Count() != file.Positions)
    throw std::runtime_error("the file did not load");
  dm.Close();
  return seconds;
}

double PlainReadSeconds(TFile& file) {
  SQLite::Database db(file.Name.toStdString(), SQLite::OPEN_READONLY);
  const double start = ThreadSeconds();
  benchmark::DoNotOptimize(ReadEveryRow(db));
  return ThreadSeconds() - start;
}

// The opening over the plain reads of the same file, pair by pair, and how each grows from
// about 15,000 to 30,000 positions.
void BM_OpenOverPlainRead(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(15, [&] { return OpenSeconds(file); },
                                             [&] { return PlainReadSeconds(file); }));
  state.counters["positions"] = file.Positions;
}

void BM_OpenGrowthWhenDoubled(benchmark::State& state) {
  TFile& small = File(15000);
  TFile& large = File(30000);
  for (auto _ : state) {
    SetRatioCounters(state, InterleavedRatio(11, [&] { return OpenSeconds(large); },
                                             [&] { return OpenSeconds(small); }));
    state.counters["plain read growth"] =
        InterleavedRatio(11, [&] { return PlainReadSeconds(large); }, [&] { return PlainReadSeconds(small); })
            .Median;
  }
}

BENCHMARK(BM_OpenOverPlainRead)->Arg(15000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGrowthWhenDoubled)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTournament)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedDrawChecks)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSqliteRead)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
}  // namespace
