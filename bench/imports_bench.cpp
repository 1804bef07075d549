// The imports, each figure beside a plain pass over the same rows in the same run; the ratios
// are printed at the end.
//
// BM_EntriesImport: a 5,000-row entries workbook (member ID, names, gender, club, ranking)
// read, matched against 3,000 players (half of the rows find theirs) and applied in one bulk
// change, beside BM_PlainEntriesPass: the same cells read and each member ID looked up in a
// hash of the same players.
// BM_RankingImportSimple / BM_RankingImportCategory: a 100,000-row ranking workbook (member ID,
// ranking, points, category) read and applied to 3,000 players, as a simple ranking and as a
// category ranking, beside BM_PlainRankingPass: the same cells read and each member ID looked
// up in a hash of the same players.
// BM_PlayerDatabaseImport: a 100,000-row player workbook read and written into the player
// database, beside BM_PlainPlayerInserts: the same cells read and inserted with one prepared
// statement in one transaction.
#include "bench/ratioreporter.h"
#include "exchange/importentriesform.h"
#include "exchange/importrankingform.h"
#include "foundation/excelimport.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/vocabulary/organization.h"
#include "people/importplayer.h"
#include "people/importplayersform.h"
#include "storage/playerdatabase.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/textworkbook.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

namespace {
constexpr int32_t kPlayers = 3000;
constexpr int32_t kEntryRows = 5000;
constexpr int32_t kDatabaseRows = 100000;
constexpr int32_t kRankingRows = 100000;

TXLSWorksheet* NoSheetQuestion(const TXLSWorkbook&) {
  return nullptr;
}

struct TBenchFiles {
  QTemporaryDir Dir;
  QString Entries = Dir.filePath(QStringLiteral("entries.xlsx"));
  QString Players = Dir.filePath(QStringLiteral("players.xlsx"));
  QString Ranking = Dir.filePath(QStringLiteral("ranking.xlsx"));
  TBenchFiles() {
    std::vector<QStringList> ranking{{"Member ID", "Ranking", "Points", "Category"}};
    for (int32_t i = 0; i < kRankingRows; ++i)
      ranking.push_back({QStringLiteral("M%1").arg(i), QString::number(i + 1), QString::number(100000 - i),
                         QStringLiteral("Category %1").arg(i % 4)});
    WriteTextWorkbook(Ranking, ranking);
    std::vector<QStringList> entries{{"Member ID", "Name", "Firstname", "Gender", "Club", "Ranking1"}};
    for (int32_t i = 0; i < kEntryRows; ++i) {
      // Every second row names a stored player's member ID.
      const int32_t id = i % 2 == 0 ? i / 2 : kPlayers + i;
      entries.push_back({QStringLiteral("M%1").arg(id), QStringLiteral("Name%1").arg(i),
                         QStringLiteral("First"), i % 3 ? QStringLiteral("M") : QStringLiteral("F"),
                         QStringLiteral("Club %1").arg(i % 40), QString::number(i % 500 + 1)});
    }
    WriteTextWorkbook(Entries, entries);
    std::vector<QStringList> players{{"Member ID", "Name", "Firstname", "Gender", "City", "Club"}};
    for (int32_t i = 0; i < kDatabaseRows; ++i)
      players.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Name%1").arg(i),
                         QStringLiteral("First"), i % 2 ? QStringLiteral("Heer") : QStringLiteral("Vrouw"),
                         QStringLiteral("Town"), QStringLiteral("Club %1").arg(i % 40)});
    WriteTextWorkbook(Players, players);
  }
};

TBenchFiles& Files() {
  static TBenchFiles files;
  return files;
}

// A tournament of kPlayers players with member IDs M0, M1, ...
struct TBenchTournament {
  TTournament Tournament;
  TRecordingSink Sink{Tournament};
  TBenchTournament() {
    for (int32_t i = 0; i < kPlayers; ++i) {
      TPlayer* player = Tournament.Players().Add();
      player->MemberID = QStringLiteral("M%1").arg(i);
      player->LastName = QStringLiteral("Stored%1").arg(i);
      player->CopyToPlayersList();
    }
  }
};

void BM_EntriesImport(benchmark::State& state) {
  TScopedProgramContext context;
  TFakeClock clock(45810.5);
  context->Clock = &clock;
  TScriptedUserInterface ui;
  for (auto _ : state) {
    state.PauseTiming();
    auto tournament = std::make_unique<TBenchTournament>();
    state.ResumeTiming();
    TImportEntriesForm form(tournament->Tournament, ui, clock, NoSheetQuestion);
    form.OpenFile(Files().Entries);
    form.LinkFields();
    form.ReadExcel();
    form.DoImportEntries();
    benchmark::DoNotOptimize(form.Added);
    state.PauseTiming();
    tournament.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kEntryRows);
}

void BM_PlainEntriesPass(benchmark::State& state) {
  TScriptedUserInterface ui;
  TBenchTournament tournament;
  for (auto _ : state) {
    TExcelImport excel(ui, NoSheetQuestion);
    excel.OpenFile(Files().Entries);
    QHash<QString, TPlayer*> byMemberID;
    for (TPlayer* player : tournament.Tournament.Players())
      byMemberID.insert(MemberIDKey(player->MemberID), player);
    int32_t found = 0;
    for (int32_t row = 1; row <= excel.Sheet()->LastRow(); ++row) {
      QString cells;
      for (int32_t column = 0; column < 6; ++column)
        cells += excel.CellAsString(excel.Sheet(), column, row);
      found += byMemberID.contains(MemberIDKey(excel.CellAsString(excel.Sheet(), 0, row))) ? 1 : 0;
      benchmark::DoNotOptimize(cells);
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kEntryRows);
}

// A new empty player database in a folder of its own, made outside the timing.
struct TEmptyDatabase {
  QTemporaryDir Dir;
  TPlayerDatabase Database;
  TEmptyDatabase() { Database.Open(Dir.filePath(QStringLiteral("jx.pd"))); }
};

// The ranking wizard from its file to the end of the write.
void RunRankingImport(benchmark::State& state, bool categories) {
  TScopedProgramContext context;
  const TOrganizationProfile saved = OrganizationProfile();
  OrganizationProfile().UseRankingCategories = categories;
  TScriptedUserInterface ui;
  for (auto _ : state) {
    state.PauseTiming();
    auto tournament = std::make_unique<TBenchTournament>();
    for (int32_t c = 0; c < 4; ++c)
      tournament->Tournament.RankingCategories().Add()->Name = QStringLiteral("Category %1").arg(c);
    state.ResumeTiming();
    TImportRankingForm form(tournament->Tournament, ui, NoSheetQuestion);
    form.OpenFile(Files().Ranking);
    form.LinkFields();
    form.RankingType = 1;
    if (categories) {
      form.ReadCategoryRows();
      form.DoImportCategoryRanking();
    } else {
      form.ReadSimpleRows();
      form.DoImportRanking();
    }
    state.PauseTiming();
    tournament.reset();
    state.ResumeTiming();
  }
  OrganizationProfile() = saved;
  state.SetItemsProcessed(state.iterations() * kRankingRows);
}

void BM_RankingImportSimple(benchmark::State& state) {
  RunRankingImport(state, false);
}

void BM_RankingImportCategory(benchmark::State& state) {
  RunRankingImport(state, true);
}

void BM_PlainRankingPass(benchmark::State& state) {
  TScriptedUserInterface ui;
  TBenchTournament tournament;
  for (auto _ : state) {
    TExcelImport excel(ui, NoSheetQuestion);
    excel.OpenFile(Files().Ranking);
    QHash<QString, TPlayer*> byMemberID;
    for (TPlayer* player : tournament.Tournament.Players())
      byMemberID.insert(MemberIDKey(player->MemberID), player);
    int64_t sum = 0;
    for (int32_t row = 1; row <= excel.Sheet()->LastRow(); ++row) {
      TPlayer* player = byMemberID.value(MemberIDKey(excel.CellAsString(excel.Sheet(), 0, row)), nullptr);
      const int32_t rank = excel.CellAsInteger(excel.Sheet(), 1, row);
      const double points = excel.CellAsFloat(excel.Sheet(), 2, row);
      const QString category = excel.CellAsString(excel.Sheet(), 3, row);
      sum += player ? rank + int64_t(points) + category.size() : 0;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRankingRows);
}

void BM_PlayerDatabaseImport(benchmark::State& state) {
  TScopedProgramContext context;
  TFakeClock clock(45810.5);
  TScriptedUserInterface ui;
  TTournament tournament;
  for (auto _ : state) {
    state.PauseTiming();
    TEmptyDatabase empty;
    state.ResumeTiming();
    TImportPlayersForm form(tournament, empty.Database, ui, clock, NoSheetQuestion);
    form.OpenFile(Files().Players);
    form.LinkFields();
    form.ReadExcel();
    form.DoImport();
    benchmark::DoNotOptimize(form.Added);
  }
  state.SetItemsProcessed(state.iterations() * kDatabaseRows);
}

void BM_PlainPlayerInserts(benchmark::State& state) {
  TScriptedUserInterface ui;
  for (auto _ : state) {
    state.PauseTiming();
    TEmptyDatabase empty;
    state.ResumeTiming();
    TExcelImport excel(ui, NoSheetQuestion);
    excel.OpenFile(Files().Players);
    SQLite::Database& db = empty.Database.Connection();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db,
                             "INSERT INTO players (memberid, name, firstname, gender, city, club, updated) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int32_t row = 1; row <= excel.Sheet()->LastRow(); ++row) {
      insert.reset();
      for (int32_t column = 0; column < 6; ++column) {
        const QString text = excel.CellAsString(excel.Sheet(), column, row);
        if (column == 3)
          insert.bind(4, text.startsWith(u'H') ? 1 : 2);
        else
          insert.bind(column + 1, text.toStdString());
      }
      insert.bind(7, 45810.5);
      insert.exec();
    }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * kDatabaseRows);
}

BENCHMARK(BM_PlainEntriesPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntriesImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRankingPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingImportSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingImportCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPlayerInserts)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlayerDatabaseImport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  Files();  // the workbooks are written before anything is timed
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("entries import / plain pass over the same rows", "BM_EntriesImport",
                      "BM_PlainEntriesPass");
  reporter.PrintRatio("simple ranking import / plain pass over the same rows", "BM_RankingImportSimple",
                      "BM_PlainRankingPass");
  reporter.PrintRatio("category ranking import / plain pass over the same rows", "BM_RankingImportCategory",
                      "BM_PlainRankingPass");
  reporter.PrintRatio("player database import / plain inserts of the same rows",
                      "BM_PlayerDatabaseImport/iterations:2", "BM_PlainPlayerInserts/iterations:2");
  benchmark::Shutdown();
  return 0;
}
