// The federation set-up's two bulk writes, each beside a baseline measured in the same run:
// - picking all 46 standard events of the beach edition (each event saved with its stages and
//   its standard main draw built, stored and loaded) beside creating and loading the same 46
//   draws alone for events that already exist;
// - switching live scores on or off for every round of a tournament of about 10,000 matches
//   through the dialog's "All" and "On"/"Off", beside one plain pass that sets and saves the
//   same matches in one bulk change.
// The ratios are the figures to watch.
#include "draws/qordrawnames.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "setup/qortournamentpropertiesform.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

QTemporaryDir& QorBenchFolder() {
  static QTemporaryDir folder;
  return folder;
}

// An empty tournament file, made once and copied for each run.
const QString& EmptyQorFile() {
  static const QString file = [] {
    const QString name = QorBenchFolder().filePath(QStringLiteral("empty.jx"));
    TDM::CreateFile(name);
    return name;
  }();
  return file;
}

// A fresh tournament file open in the beach edition.
struct TQorBenchFile {
  explicit TQorBenchFile(int edition) {
    FContext->Edition = edition;
    const QString name = QorBenchFolder().filePath(QStringLiteral("run.jx"));
    QFile::remove(name);
    if (!QFile::copy(EmptyQorFile(), name))
      throw std::runtime_error("the empty file does not copy");
    DM.Open(name);
    DM.Connection().exec("PRAGMA synchronous = OFF");
    DM.ConnectDB(Tournament);
    DM.InstallTransactionHooks(Tournament);
  }
  ~TQorBenchFile() { DM.Close(); }

  TScopedProgramContext FContext;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
};

// The 46 rows of the beach edition's picker: caption, gender, type, minimum and maximum age.
TPickedEvents BeachRows() {
  struct TRow {
    const char* Caption;
    const char* Gender;
    const char* Type;
    int MinAge, MaxAge;
  };
  static const TRow rows[] = {
      {"QOR MD", "Men", "Doubles", 0, 0},        {"QOR WD", "Women", "Doubles", 0, 0},
      {"QOR BD18", "Boys", "Doubles", 0, 18},    {"QOR GD18", "Girls", "Doubles", 0, 18},
      {"XD", "Mixed", "Doubles", 0, 0},          {"XD18", "Mixed", "Doubles", 0, 18},
      {"BD12", "Boys", "Doubles", 0, 12},        {"GD12", "Girls", "Doubles", 0, 12},
      {"XD12", "Mixed", "Doubles", 0, 12},       {"BD14", "Boys", "Doubles", 0, 14},
      {"GD14", "Girls", "Doubles", 0, 14},       {"XD14", "Mixed", "Doubles", 0, 14},
      {"BD16", "Boys", "Doubles", 0, 16},        {"GD16", "Girls", "Doubles", 0, 16},
      {"XD16", "Mixed", "Doubles", 0, 16},       {"MD35", "Men", "Doubles", 35, 0},
      {"WD35", "Women", "Doubles", 35, 0},       {"XD35", "Mixed", "Doubles", 35, 0},
      {"MD40", "Men", "Doubles", 40, 0},         {"WD40", "Women", "Doubles", 40, 0},
      {"XD40", "Mixed", "Doubles", 40, 0},       {"MD50", "Men", "Doubles", 50, 0},
      {"WD50", "Women", "Doubles", 50, 0},       {"XD50", "Mixed", "Doubles", 50, 0},
      {"MS", "Men", "Singles", 0, 99},           {"WS", "Women", "Singles", 0, 99},
      {"BS12", "Boys", "Singles", 0, 12},        {"GS12", "Girls", "Singles", 0, 12},
      {"BS14", "Boys", "Singles", 0, 14},        {"GS14", "Girls", "Singles", 0, 14},
      {"BS16", "Boys", "Singles", 0, 16},        {"GS16", "Girls", "Singles", 0, 16},
      {"BS18", "Boys", "Singles", 0, 18},        {"GS18", "Girls", "Singles", 0, 18},
      {"MS35", "Men", "Singles", 35, 0},         {"WS35", "Women", "Singles", 35, 0},
      {"MS40", "Men", "Singles", 40, 0},         {"WS40", "Women", "Singles", 40, 0},
      {"MS50", "Men", "Singles", 50, 0},         {"WS50", "Women", "Singles", 50, 0},
      {"MD Promo", "Men", "Doubles", 0, 99},     {"WD Promo", "Women", "Doubles", 0, 99},
      {"XD Promo", "Mixed", "Doubles", 0, 99},   {"MD [Non-QOR]", "Men", "Doubles", 0, 99},
      {"WD [Non-QOR]", "Women", "Doubles", 0, 99}, {"XD [Non-QOR]", "Mixed", "Doubles", 0, 99},
  };
  TPickedEvents picked;
  picked.FeeText = QStringLiteral("20.00");
  for (const TRow& row : rows) {
    auto age = [](int value) { return value ? QString::number(value) : QString(); };
    picked.Rows.push_back({QString::fromLatin1(row.Caption),
                           {QString::fromLatin1(row.Gender), QString::fromLatin1(row.Type), QString(), age(row.MinAge),
                            age(row.MaxAge)},
                           true});
  }
  return picked;
}

void BM_PickAllBeachEvents(benchmark::State& state) {
  const TPickedEvents picked = BeachRows();
  int64_t draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TQorBenchFile file(edRURODE);
    state.ResumeTiming();
    AddPickedQorEvents(file.Tournament, file.DM, picked);
    state.PauseTiming();
    draws = file.Tournament.Draws().Count();
    state.ResumeTiming();
  }
  state.counters["events"] = double(picked.Rows.size());
  state.counters["draws"] = double(draws);
}

// The same draws for events that exist already: added, saved, their rows written and read.
void BM_CreateAndLoadTheSameDrawsAlone(benchmark::State& state) {
  const TPickedEvents picked = BeachRows();
  for (auto _ : state) {
    state.PauseTiming();
    TQorBenchFile file(edRURODE);
    std::vector<TEvent*> events;
    for (const TPickedEventRow& row : picked.Rows) {
      TEvent* event = file.Tournament.Events().Add();
      event->Name = row.Caption;
      event->EventType = row.SubItems[1] == QLatin1String("Doubles") ? 2 : 1;
      event->Save();
      event->CheckStages();
      events.push_back(event);
    }
    state.ResumeTiming();
    for (TEvent* event : events) {
      TDraw* draw = file.Tournament.Draws().Add();
      draw->SetEvent(event);
      draw->DrawType = 1;
      draw->DrawSize = draw->MaxEntries = event->IsDoubles() ? 16 : 32;
      draw->SetStage(event->Stages().ItemByStageType(stageMainDraw));
      draw->Name = event->Name;
      draw->Save();
      file.DM.CreateDraw(draw);
      file.DM.LoadDraw(file.Tournament, draw);
    }
  }
  state.counters["events"] = double(picked.Rows.size());
}

// A professional tournament of 80 events with a main draw of 128 lines each: 10,160 matches.
struct TLiveScoreFile : TQorBenchFile {
  TLiveScoreFile() : TQorBenchFile(edRERUD) {
    for (int i = 0; i < 80; ++i) {
      TEvent* event = Tournament.Events().Add();
      event->Name = QStringLiteral("Event %1").arg(i + 1);
      event->MainDrawSize = event->MainMaxEntries = 128;
      event->QualDrawSize = 0;
      event->Save();
      event->CheckStages();
      AssignQorDrawNames(DM, event);
    }
    for (TDraw* draw : Tournament.Draws())
      for (TMatch* match : draw->Matches())
        if (match->IsMatch())
          Matches.push_back(match);
  }
  std::vector<TMatch*> Matches;
  // The value the next run switches every match to: always the other one, so that each run
  // changes every match, whichever benchmark ran before.
  int32_t NextValue = 1;
  int32_t TakeValue() {
    const int32_t value = NextValue;
    NextValue = 1 - NextValue;
    return value;
  }
};

TLiveScoreFile& LiveScoreFile() {
  static TLiveScoreFile file;
  return file;
}

void BM_LiveScoreAllThroughTheDialog(benchmark::State& state) {
  TLiveScoreFile& file = LiveScoreFile();
  TScriptedUserInterface ui;
  TAbsentSetupDialogs dialogs;
  TTournamentPropertiesContext context{file.Tournament, file.DM, ui, dialogs};
  TQORTournamentPropertiesForm form(context);
  form.RoundsAll();
  for (auto _ : state)
    form.SetRoundsLivescore(file.TakeValue());
  state.counters["matches"] = double(file.Matches.size());
  state.counters["rounds"] = double(form.Lists[qlRounds].Rows.size());
}

void BM_LiveScorePlainPassInOneBulkChange(benchmark::State& state) {
  TLiveScoreFile& file = LiveScoreFile();
  for (auto _ : state) {
    const int32_t value = file.TakeValue();
    TKorvelTransaction& transaction = file.Tournament.Transaction();
    transaction.BeginTransaction();
    for (TMatch* match : file.Matches) {
      match->SetLivescore(value);
      match->Save();
    }
    transaction.SetMatchListType(mltBatch);
    transaction.Commit();
  }
  state.counters["matches"] = double(file.Matches.size());
}

}  // namespace

BENCHMARK(BM_PickAllBeachEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAndLoadTheSameDrawsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveScoreAllThroughTheDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveScorePlainPassInOneBulkChange)->Unit(benchmark::kMillisecond);
