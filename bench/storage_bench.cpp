// 15,000 new players committed in one bulk change (insert and id read-back) beside raw
// prepared SQLite inserts of the same rows in one transaction, in the same run.
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "storage/dm.h"
#include "storage/playertable.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {
constexpr int PlayerCount = 15000;

void Fill(TTournament& tournament) {
  for (int i = 0; i < PlayerCount; ++i) {
    TPlayer* player = tournament.Players().Add();
    player->LastName = QStringLiteral("Player%1").arg(i);
    player->FirstName = QStringLiteral("First");
    player->MemberID = QString::number(100000 + i);
    player->Email = QStringLiteral("p%1@example.org").arg(i);
    player->Gender = 1 + i % 2;
    player->Ranking1 = i;
    player->DateOfBirth = 36000 + i % 5000;
  }
}

void BM_BulkCommitPlayers(benchmark::State& state) {
  TMemorySecretStore secrets;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.jx"));
    TDM::CreateFile(file);
    TDM dm(&secrets);
    dm.Open(file);
    TTournament tournament;
    dm.ConnectDB(tournament);
    dm.InstallTransactionHooks(tournament);
    Fill(tournament);
    state.ResumeTiming();
    tournament.Transaction().BeginTransaction();
    for (TPlayer* player : tournament.Players())
      player->Save();
    tournament.Transaction().Commit();
    state.PauseTiming();
    dm.Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * PlayerCount);
}

// The same columns as the bulk insert of this edition, bound straight from the players.
void BM_RawPreparedInserts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raw.jx"));
    TDM::CreateFile(file);
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA locking_mode = EXCLUSIVE");
    db.exec("PRAGMA synchronous = FULL");
    TTournament tournament;
    Fill(tournament);
    const std::vector<const char*> columns = PlayerSaveColumns(IsFederationEdition());
    std::string names, params;
    for (const char* column : columns) {
      names += std::string(names.empty() ? "" : ", ") + "[" + column + "]";
      params += std::string(params.empty() ? "" : ", ") + "?";
    }
    state.ResumeTiming();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO [player] (" + names + ") VALUES (" + params + ")");
    for (TPlayer* player : tournament.Players()) {
      insert.reset();
      insert.clearBindings();
      int index = 1;
      for (const char* column : columns) {
        const std::string name = column;
        if (name == "name")
          insert.bind(index, player->LastName.toUtf8().constData());
        else if (name == "firstname")
          insert.bind(index, player->FirstName.toUtf8().constData());
        else if (name == "memberid")
          insert.bind(index, player->MemberID.toUtf8().constData());
        else if (name == "email")
          insert.bind(index, player->Email.toUtf8().constData());
        else if (name == "gender")
          insert.bind(index, player->Gender);
        else if (name == "ranking1")
          insert.bind(index, player->Ranking1);
        else if (name == "dob")
          insert.bind(index, player->DateOfBirth);
        else
          insert.bind(index, 0);
        ++index;
      }
      insert.exec();
      player->SetID(static_cast<int32_t>(db.getLastInsertRowid()));
    }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * PlayerCount);
}
}  // namespace

BENCHMARK(BM_RawPreparedInserts)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BulkCommitPlayers)->Unit(benchmark::kMillisecond)->MinTime(2.0);
