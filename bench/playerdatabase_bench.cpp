// The player database: a three-letter name search over 300,000 rows (its ids, count, the first
// 40 rows and the last row, as the browser shows them) beside a raw SQLite select of the same
// rows' ids ordered by name, each row then read by id; and 3,000 rows copied into a tournament
// written to its file beside raw prepared inserts of the same players, in the same run.
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "storage/dm.h"
#include "storage/playerdatabase.h"
#include "storage/playerdatabasecopy.h"
#include "storage/playerdatabasequery.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {
constexpr int SearchRows = 300000;
constexpr int CopyRows = 3000;
constexpr const char* SearchText = "ker";
constexpr int ShownRows = 40;

// Names of three syllables, so a three-letter text matches a few per cent of them.
std::string SyllableName(int i) {
  static const char* const syllables[] = {"ba", "ker", "lo",  "mi", "san", "tor", "vu",  "den",
                                          "ri", "ko",  "pal", "se", "ma",  "nu",  "gri", "fa"};
  std::string name;
  for (int k = 0, n = i; k < 3; ++k, n /= 16)
    name += syllables[n % 16];
  name[0] = char(name[0] - 'a' + 'A');
  return name + std::to_string(i % 97);
}

// One player database of `rows` rows for the whole run.
struct TBenchDatabase {
  QTemporaryDir Dir;
  TPlayerDatabase Database;
  explicit TBenchDatabase(int rows) {
    Database.Open(Dir.filePath(QStringLiteral("jx.pd")));
    SQLite::Database& db = Database.Connection();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(
        db,
        "INSERT INTO players (memberid, name, firstname, gender, dob, email, club, level1, "
        "rating1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < rows; ++i) {
      insert.reset();
      insert.bind(1, "M" + std::to_string(100000 + i));
      insert.bind(2, SyllableName(i));
      insert.bind(3, i % 2 ? "Anna" : "Bert");
      insert.bind(4, 1 + i % 2);
      insert.bind(5, 30000.0 + i % 15000);
      insert.bind(6, "p" + std::to_string(i) + "@example.org");
      insert.bind(7, i % 5 ? "Lakeside" : "Hillcrest");
      insert.bind(8, "A");
      insert.bind(9, 3.5);
      insert.exec();
    }
    transaction.commit();
  }
};

TBenchDatabase& SearchDatabase() {
  static TBenchDatabase database(SearchRows);
  return database;
}

void BM_PlayerDatabaseNameSearch(benchmark::State& state) {
  TPlayerDatabase& database = SearchDatabase().Database;
  int32_t count = 0;
  for (auto _ : state) {
    TPlayerDatabaseQuery query(database);
    TPlayerDBFilter filter;
    filter.Name = QString::fromLatin1(SearchText);
    query.Open(filter);
    count = query.Count();
    for (int32_t row = 0; row < std::min(ShownRows, count); ++row)
      benchmark::DoNotOptimize(query.Row(row));
    benchmark::DoNotOptimize(query.Row(count - 1));
  }
  state.counters["rows"] = count;
}

// The same ids in the same order straight from SQLite (its LIKE folds ASCII only), and the
// same rows read by id.
void BM_RawSelectIdsOrderedByName(benchmark::State& state) {
  SQLite::Database& db = SearchDatabase().Database.Connection();
  int64_t count = 0;
  for (auto _ : state) {
    SQLite::Statement select(
        db, "SELECT id FROM players WHERE name LIKE ? ORDER BY name, firstname, middlename, id");
    select.bind(1, std::string("%") + SearchText + "%");
    std::vector<int64_t> ids;
    while (select.executeStep())
      ids.push_back(select.getColumn(0).getInt64());
    count = int64_t(ids.size());
    SQLite::Statement read(db, "SELECT * FROM players WHERE id = ?");
    const auto readRow = [&read](int64_t id) {
      read.reset();
      read.bind(1, id);
      if (read.executeStep())
        benchmark::DoNotOptimize(read.getColumn(2).getText());
    };
    for (size_t row = 0; row < std::min<size_t>(ShownRows, ids.size()); ++row)
      readRow(ids[row]);
    readRow(ids.back());
  }
  state.counters["rows"] = double(count);
}

TBenchDatabase& CopyDatabase() {
  static TBenchDatabase database(CopyRows);
  return database;
}

std::vector<int64_t> CopyIds() {
  std::vector<int64_t> ids;
  SQLite::Statement select(CopyDatabase().Database.Connection(), "SELECT id FROM players ORDER BY id");
  while (select.executeStep())
    ids.push_back(select.getColumn(0).getInt64());
  return ids;
}

// The rows into a tournament whose saves reach its file, in one bulk save.
void BM_CopyPlayersIntoTournament(benchmark::State& state) {
  TMemorySecretStore secrets;
  TPlayerDatabase& database = CopyDatabase().Database;
  const std::vector<int64_t> ids = CopyIds();
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.jx"));
    TDM::CreateFile(file);
    TDM dm(&secrets);
    dm.Open(file);
    auto tournament = std::make_unique<TTournament>();
    dm.ConnectDB(*tournament);
    dm.InstallTransactionHooks(*tournament);
    std::vector<TPlayer*> added;
    state.ResumeTiming();
    CopyPlayerDatabaseRows(*tournament, database, ids, {}, added, 45810.5);
    state.PauseTiming();
    if (int(added.size()) != CopyRows)
      state.SkipWithError("not every row was copied");
    tournament.reset();
    dm.Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * CopyRows);
}

// The same players' names, member IDs, genders, dates of birth and e-mail addresses inserted
// with one prepared statement in one transaction.
void BM_RawPreparedPlayerInserts(benchmark::State& state) {
  SQLite::Database& source = CopyDatabase().Database.Connection();
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raw.jx"));
    TDM::CreateFile(file);
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA locking_mode = EXCLUSIVE");
    db.exec("PRAGMA synchronous = FULL");
    state.ResumeTiming();
    SQLite::Transaction transaction(db);
    SQLite::Statement read(source,
                           "SELECT name, firstname, memberid, gender, dob, email FROM players ORDER BY id");
    SQLite::Statement insert(
        db,
        "INSERT INTO [player] ([name], [firstname], [memberid], [gender], [dob], [email]) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    while (read.executeStep()) {
      insert.reset();
      insert.bind(1, read.getColumn(0).getString());
      insert.bind(2, read.getColumn(1).getString());
      insert.bind(3, read.getColumn(2).getString());
      insert.bind(4, read.getColumn(3).getInt());
      insert.bind(5, read.getColumn(4).getDouble());
      insert.bind(6, read.getColumn(5).getString());
      insert.exec();
    }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * CopyRows);
}
}  // namespace

BENCHMARK(BM_RawSelectIdsOrderedByName)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlayerDatabaseNameSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawPreparedPlayerInserts)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CopyPlayersIntoTournament)->Unit(benchmark::kMillisecond)->MinTime(2.0);
