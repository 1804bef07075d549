// The main window's lists: the log list over a 100,000-row activity log with a text filter
// beside the bare query of the same table, and the schedule and prize-money lists of a large
// tournament beside one plain pass over its matches and players, in the same run; the ratios
// are printed at the end.
#include "app/pages/loglist.h"
#include "app/pages/statisticslists.h"
#include "app/players/playerlistcolumns.h"
#include "bench/ratioreporter.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "storage/dm.h"
#include "tests/support/largetournament.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLogRows = 100000;

// A tournament file whose log has 100,000 rows, one in 50 mentioning "Open".
struct TLogFile {
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TLogFile() {
    const QString fileName = Dir.filePath(QStringLiteral("log.jx"));
    TDM::CreateFile(fileName);
    DM.Open(fileName);
    SQLite::Database& db = DM.Connection();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO log (timestamp, actiongroupid, actionid, description, data1) "
                                 "VALUES (?1, ?2, 12, ?3, 0)");
    for (int i = 0; i < kLogRows; ++i) {
      insert.bind(1, 46000.0 + i / 1440.0);
      insert.bind(2, 1 + i % 9);
      insert.bind(3, (i % 50 == 0 ? std::string("Open File ") : std::string("Draw MS line ")) + std::to_string(i) +
                         "\r\nCOMPUTER: desk");
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }
};
TLogFile& LogFile() {
  static TLogFile file;
  return file;
}

void BM_LoadLogListFiltered(benchmark::State& state) {
  TLogFile& file = LogFile();
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadLogList(file.DM, 7, QStringLiteral("Open")));
}
BENCHMARK(BM_LoadLogListFiltered)->Unit(benchmark::kMillisecond);

void BM_BareLogQuery(benchmark::State& state) {
  TLogFile& file = LogFile();
  for (auto _ : state) {
    SQLite::Statement query(file.DM.Connection(),
                            "SELECT timestamp, actiongroupid, actionid, description, data1 FROM log "
                            "ORDER BY timestamp DESC, id DESC");
    int64_t sum = 0;
    while (query.executeStep())
      sum += query.getColumn(1).getInt();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BareLogQuery)->Unit(benchmark::kMillisecond);

struct TBigTournament {
  TScopedProgramContext Context;
  TTournament Tournament;
  std::unique_ptr<TLargeTournament> Big;
  TBigTournament() {
    Big = std::make_unique<TLargeTournament>(Tournament, TLargeTournament::TOptions{.Events = 40, .DrawSize = 64});
  }
};
TBigTournament& Big() {
  static TBigTournament big;
  return big;
}

void BM_ScheduleAndPrizeMoney(benchmark::State& state) {
  TBigTournament& big = Big();
  const std::vector<TPlayerListColumn> columns = InitPrizeMoneyColumns();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShowSchedule(big.Tournament));
    benchmark::DoNotOptimize(ShowPrizeMoney(big.Tournament, 28, columns));
  }
}
BENCHMARK(BM_ScheduleAndPrizeMoney)->Unit(benchmark::kMillisecond);

void BM_PlainPassOverMatchesAndPlayers(benchmark::State& state) {
  TBigTournament& big = Big();
  for (auto _ : state) {
    double sum = 0;
    for (const TDraw* draw : big.Big->Draws())
      for (const TMatch* match : draw->Matches())
        sum += match->PlayTime();
    for (const TPlayer* player : big.Tournament.Players())
      sum += player->Gender;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainPassOverMatchesAndPlayers)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("filtered log list / bare log query", "BM_LoadLogListFiltered", "BM_BareLogQuery");
  reporter.PrintRatio("schedule and prize money / plain pass", "BM_ScheduleAndPrizeMoney",
                      "BM_PlainPassOverMatchesAndPlayers");
  benchmark::Shutdown();
  return 0;
}
