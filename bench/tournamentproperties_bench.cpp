// Two writes of the tournament set-up, each beside a baseline measured in the same run:
// - saving a generated tournament (about 3,000 players, 10,000 match positions) as a new
//   tournament, every box ticked and every date moved, beside a plain "VACUUM INTO" of the
//   same file; the storage's part alone (the copy with its new identity and dates) is shown
//   beside it too;
// - rewriting the times table at 30 days of 96 slots in 20 locations, through the dialog's
//   working copy and through the storage alone, beside raw prepared inserts of the same rows.
// The ratios are the figures to watch.
#include "foundation/clock.h"
#include "foundation/randomsource.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "setup/daytimesworkingcopy.h"
#include "setup/saveasnewform.h"
#include "storage/backuprestore.h"
#include "storage/dm.h"
#include "storage/newtournamentcopy.h"
#include "storage/tournamentdaytables.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The generated tournament, written once: draws of every kind with entries, results and
// players (3,000 in all), then days with times and a planned date on every second match.
const QString& SourceFile() {
  static const QString file = [] {
    const QString name = Folder().filePath(QStringLiteral("source.jx"));
    WriteLargeTournamentFile(name, 10000, 5);
    TMemorySecretStore secrets;
    TDM dm(&secrets);
    dm.Open(name);
    TTournament t;
    dm.ConnectDB(t);
    if (dm.LoadTournament(t) != 0)
      throw std::runtime_error("the generated file does not open");
    // Players without entries bring the generated ones up to 3,000.
    for (int32_t n = t.Players().Count(); n < 3000; ++n) {
      TPlayer* player = t.Players().Add();
      player->LastName = QStringLiteral("Extra %1").arg(n);
      player->Save();
    }
    t.TournamentDays().SetNrOfTimesPerDay(12);
    for (int32_t d = 0; d < 7; ++d) {
      TTournamentDay* day = t.TournamentDays().Add();
      day->Date = EncodeDate(2025, 6, 2) + d;
      day->Save();
      for (int32_t s = 0; s < 12; ++s)
        day->TournamentTimes()[s]->Time = EncodeTime(8 + s, 0, 0, 0);
    }
    SaveTournamentTimes(dm, t);
    dm.Connection().exec("UPDATE playermatch SET plandate = 45810.5 WHERE id % 2 = 0");
    dm.Close();
    return name;
  }();
  return file;
}

// Opens and closes tournaments on one data module, as the window does.
class TBenchServices final : public IBackupServices {
 public:
  TBenchServices(TDM& dm, TTournament& tournament) : FDM(dm), FTournament(tournament) {}
  void CloseTournament() override {
    if (FDM.Connected())
      FDM.Close();
    FTournament.Clear();
  }
  bool OpenFile(const QString& fileName) override {
    FDM.Open(fileName);
    FDM.ConnectDB(FTournament);
    return FDM.LoadTournament(FTournament) == 0;
  }

 private:
  TDM& FDM;
  TTournament& FTournament;
};

struct TOpened {
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
  TBenchServices Services{DM, Tournament};
  TOpened() {
    if (!Services.OpenFile(SourceFile()))
      throw std::runtime_error("the source does not open");
  }
};

void ReportSize(benchmark::State& state, const TTournament& t) {
  state.counters["players"] = double(t.Players().Count());
  state.counters["matches"] = double(t.Matches().Count());
}

void BM_SaveAsNewTournament(benchmark::State& state) {
  const QString target = Folder().filePath(QStringLiteral("new.jx"));
  TScriptedUserInterface ui;
  TFakeClock clock(EncodeDate(2026, 1, 5) + 0.5);
  for (auto _ : state) {
    state.PauseTiming();
    TOpened opened;
    ReportSize(state, opened.Tournament);
    TRandomSource random(1);
    TSaveAsNewForm form(opened.Tournament, opened.DM, ui, opened.Services, clock, random);
    form.FileName.Text = target;
    form.ValidFile = true;
    form.NewStartDate = EncodeDate(2026, 6, 1);
    state.ResumeTiming();
    if (!form.Finish())
      state.SkipWithError("the copy failed");
    state.PauseTiming();
    opened.Services.CloseTournament();
    state.ResumeTiming();
  }
}

void BM_NewTournamentCopy(benchmark::State& state) {
  const QString target = Folder().filePath(QStringLiteral("copy.jx"));
  TOpened opened;
  for (auto _ : state)
    WriteNewTournamentCopy(opened.DM, target, QStringLiteral("202606011200001234"), 364);
}

// The baseline: the same file compacted into a copy, nothing else.
void BM_VacuumIntoBaseline(benchmark::State& state) {
  const QString target = Folder().filePath(QStringLiteral("vacuum.jx"));
  TOpened opened;
  for (auto _ : state) {
    QFile::remove(target);
    SQLite::Statement vacuum(opened.DM.Connection(), "VACUUM INTO ?");
    vacuum.bind(1, QFile::encodeName(target).toStdString());
    vacuum.exec();
  }
}

// ---- the times table ---------------------------------------------------------------------------

constexpr int32_t TimesDays = 30, TimesSlots = 96, TimesLocations = 20;

// A tournament file with 30 days of 96 slots and 20 locations, each location open in each slot.
struct TTimesFile {
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
  TScriptedUserInterface UI;
  TDayTimesWorkingCopy Times{Tournament, UI};
  TTimesFile() {
    const QString name = Folder().filePath(QStringLiteral("times.jx"));
    QFile::remove(name);
    TDM::CreateFile(name);
    DM.Open(name);
    DM.ConnectDB(Tournament);
    std::vector<TLocation*> locations;
    for (int32_t l = 0; l < TimesLocations; ++l) {
      TLocation* location = Tournament.Locations().Add();
      location->Name = QStringLiteral("Location %1").arg(l + 1);
      location->Save();
      locations.push_back(location);
    }
    Tournament.TournamentDays().SetNrOfTimesPerDay(TimesSlots);
    for (int32_t d = 0; d < TimesDays; ++d) {
      TTournamentDay* day = Tournament.TournamentDays().Add();
      day->Date = EncodeDate(2025, 6, 1) + d;
      day->Save();
      for (int32_t s = 0; s < TimesSlots; ++s) {
        TTournamenttime* slot = day->TournamentTimes()[s];
        slot->Time = EncodeTime(s / 4, s % 4 * 15, 0, 0);
        for (TLocation* location : locations)
          slot->SetLocationCapacity(location, 1 + (d + s) % 4);
      }
    }
    Times.LoadDays();
    Times.LoadTimes();
  }
  static int64_t Rows() { return int64_t(TimesDays) * TimesSlots * TimesLocations; }
};

void BM_TimesThroughTheDialog(benchmark::State& state) {
  TTimesFile file;
  for (auto _ : state)
    file.Times.SaveTimes(file.DM);
  state.SetItemsProcessed(state.iterations() * TTimesFile::Rows());
}

void BM_TimesThroughTheStorage(benchmark::State& state) {
  TTimesFile file;
  for (auto _ : state)
    SaveTournamentTimes(file.DM, file.Tournament);
  state.SetItemsProcessed(state.iterations() * TTimesFile::Rows());
}

// The baseline: the same rows deleted and inserted with one prepared statement in one
// transaction, the values taken from plain arrays.
void BM_TimesRawInsertsBaseline(benchmark::State& state) {
  TTimesFile file;
  SQLite::Database& db = file.DM.Connection();
  for (auto _ : state) {
    SQLite::Transaction transaction(db);
    db.exec("DELETE FROM [tournamenttime]");
    SQLite::Statement insert(
        db,
        "INSERT INTO [tournamenttime] (tournamenttime, tournamentday, indexnr, location, "
        "courts) VALUES (?, ?, ?, ?, ?)");
    for (int32_t d = 0; d < TimesDays; ++d)
      for (int32_t s = 0; s < TimesSlots; ++s)
        for (int32_t l = 0; l < TimesLocations; ++l) {
          insert.bind(1, (s / 4 + s % 4 * 0.25) / 24.0);
          insert.bind(2, 45809.0 + d);
          insert.bind(3, s);
          insert.bind(4, l + 1);
          insert.bind(5, 1 + (d + s) % 4);
          insert.exec();
          insert.reset();
        }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * TTimesFile::Rows());
}

}  // namespace

BENCHMARK(BM_SaveAsNewTournament)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NewTournamentCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VacuumIntoBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimesThroughTheDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimesThroughTheStorage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimesRawInsertsBaseline)->Unit(benchmark::kMillisecond);
