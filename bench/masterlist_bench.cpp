// The federation's master list: 100,000 status records imported into the master-list database
// beside plain prepared SQLite inserts of the same rows, and six ranking lists of 10,000 ranked
// players written into their columns beside plain prepared updates of the same rows, in the
// same run; the figures print as ratios.
#include "bench/ratioreporter.h"
#include "federation/masterlistimport.h"
#include "federation/rankingsimport.h"
#include "federation/soapcontracts_management.h"
#include "federation/soapcontracts_ranking.h"
#include "foundation/programcontext.h"
#include "storage/playerdatabase.h"
#include "tests/support/scripteduserinterface.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {
constexpr int MasterListRows = 100000;
constexpr int RankingLists = 6;
constexpr int RankingRows = 10000;

const std::vector<PlayerPlayStatusDataContract>& MasterList() {
  static const std::vector<PlayerPlayStatusDataContract> players = [] {
    std::vector<PlayerPlayStatusDataContract> list(MasterListRows);
    TSoapDecimal fee;
    TSoapDecimal::TryParse(u"12.50", fee);
    for (int i = 0; i < MasterListRows; ++i) {
      PlayerPlayStatusDataContract& p = list[size_t(i)];
      p.MembershipId = QStringLiteral("M%1").arg(100000 + i);
      p.PublicPlayerId = QStringLiteral("P%1").arg(i);
      p.FamilyName = QStringLiteral("Family%1").arg(i % 5000);
      p.GivenName = i % 2 ? QStringLiteral("Anna") : QStringLiteral("Bert");
      p.GenderId = 1 + i % 2;
      p.NationalityCountryCode = QStringLiteral("NL");
      p.EmailAddress = QStringLiteral("p%1@example.org").arg(i);
      p.MobileTelephoneNumber = QStringLiteral("+31 6 %1").arg(10000000 + i);
      p.MembershipRegistrationCompletedFlag = true;
      if (i % 3 == 0)
        p.MembershipFeesOutstanding = fee;
    }
    return list;
  }();
  return players;
}

// Each list ranks every tenth player from a different start.
std::vector<TRankingsImport::TRankingList> RankingListsOfRun() {
  std::vector<TRankingsImport::TRankingList> lists(RankingLists);
  for (int l = 0; l < RankingLists; ++l)
    for (int r = 0; r < RankingRows; ++r)
      lists[size_t(l)].Players.push_back({QStringLiteral("P%1").arg((l + r * 10) % MasterListRows), r + 1, 0});
  return lists;
}

struct TBenchMasterList {
  QTemporaryDir Dir;
  TPlayerDatabase Database;
  explicit TBenchMasterList(const char* name) { Database.Open(Dir.filePath(QString::fromUtf8(name))); }
};

void BM_MasterListImport(benchmark::State& state) {
  TScriptedUserInterface ui;
  for (auto _ : state) {
    state.PauseTiming();
    TBenchMasterList file("jx.pd");
    TMasterListImport import(file.Database, ui);
    state.ResumeTiming();
    import.ImportMasterList(MasterList());
  }
  state.SetItemsProcessed(state.iterations() * MasterListRows);
}

void BM_RawMasterListInserts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TBenchMasterList file("jx.pd");
    SQLite::Database& db = file.Database.Connection();
    state.ResumeTiming();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db,
                             "INSERT INTO players (memberid, playerid, name, firstname, gender, country, email, "
                             "mobile, membershipcompleted, onsiteiosfee) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const PlayerPlayStatusDataContract& p : MasterList()) {
      insert.reset();
      insert.bind(1, p.MembershipId().toStdString());
      insert.bind(2, p.PublicPlayerId().toStdString());
      insert.bind(3, p.FamilyName().toStdString());
      insert.bind(4, p.GivenName().toStdString());
      insert.bind(5, p.GenderId());
      insert.bind(6, p.NationalityCountryCode().toStdString());
      insert.bind(7, p.EmailAddress().toStdString());
      insert.bind(8, p.MobileTelephoneNumber().toStdString());
      insert.bind(9, 1);
      insert.bind(10, static_cast<int64_t>(p.MembershipFeesOutstanding().AsCurrency().Raw()));
      insert.exec();
    }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * MasterListRows);
}

// One master list, filled once, for both ranking figures.
TPlayerDatabase& RankedMasterList() {
  static TBenchMasterList file("ranked.pd");
  static const bool filled = [] {
    TScriptedUserInterface ui;
    TMasterListImport(file.Database, ui).ImportMasterList(MasterList());
    return true;
  }();
  (void)filled;
  return file.Database;
}

void BM_RankingColumnsImport(benchmark::State& state) {
  TPlayerDatabase& db = RankedMasterList();
  const auto lists = RankingListsOfRun();
  TScriptedUserInterface ui;
  TRankingsImport import(db, ui);
  for (auto _ : state)
    for (int l = 0; l < RankingLists; ++l)
      import.ImportRankingColumn(lists[size_t(l)], l);
  state.SetItemsProcessed(state.iterations() * RankingLists * RankingRows);
}

void BM_RawRankingUpdates(benchmark::State& state) {
  SQLite::Database& db = RankedMasterList().Connection();
  const auto lists = RankingListsOfRun();
  static const char* const columns[] = {"qor18ranking", "proranking1", "proranking2",
                                        "acceptproranking", "qor18acceptranking", "ranking1"};
  for (auto _ : state)
    for (int l = 0; l < RankingLists; ++l) {
      SQLite::Transaction transaction(db);
      SQLite::Statement update(db, std::string("UPDATE players SET ") + columns[l] + " = ? WHERE playerid = ?");
      for (const auto& row : lists[size_t(l)].Players) {
        update.reset();
        update.bind(1, row.Rank);
        update.bind(2, row.PlayerID.toStdString());
        update.exec();
      }
      transaction.commit();
    }
  state.SetItemsProcessed(state.iterations() * RankingLists * RankingRows);
}
}  // namespace

BENCHMARK(BM_RawMasterListInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterListImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRankingUpdates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingColumnsImport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  // Filled before any figure is taken, so neither ranking figure pays for it.
  RankedMasterList();
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("master list import / plain prepared inserts", "BM_MasterListImport",
                      "BM_RawMasterListInserts");
  reporter.PrintRatio("ranking columns import / plain prepared updates", "BM_RankingColumnsImport",
                      "BM_RawRankingUpdates");
  benchmark::Shutdown();
  return 0;
}
