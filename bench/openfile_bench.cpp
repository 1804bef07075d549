// Opening a tournament file from the main window (checks, load, log, fix-ups, settings, menus,
// refresh) beside the data module's own load of the same file in the same run: the ratio is
// what the window adds to the storage's opening.
#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/menus/menurules.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "tests/support/files/tournamentfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {
// A desk that answers nothing and a window that shows nothing: only the work of opening counts.
class TSilentUserInterface final : public IUserInterface {
 public:
  void ShowMessage(TMessageKind, const QString&) override { ++Messages; }
  bool AskYesNo(TMessageKind, const QString&) override { return false; }
  bool AskOkCancel(TMessageKind, const QString&) override { return false; }
  QString ChooseOpenFile(const TFileChoice&) override { return {}; }
  QString ChooseSaveFile(const TFileChoice&) override { return {}; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  std::optional<int32_t> ChooseColor(int32_t) override { return std::nullopt; }
  void SetClipboardText(const QString&) override {}
  QString ClipboardText() override { return {}; }
  bool OpenUrl(const QString&) override { return false; }
  void ProcessEvents() override {}
  void ShowTaskWindow(TFormProgress&) override {}
  void CloseTaskWindow(TFormProgress&) override {}
  int Messages = 0;

 protected:
  void SetBusyCursor(bool) override {}
  void OpenProgressForm(const QString&) override {}
  void MoveProgressForm(int32_t) override {}
  void FreeProgressForm() override {}
};

class TBlindView final : public IMainView {
 public:
  void ShowPage(const TPageInfo&) override {}
  void SetNavigationItems(const std::vector<TNavigationItem>&) override {}
  void ApplyMenus(const TMenuState&) override {}
  void SetCaption(const QString&) override {}
  void SetEventTreeWidth(int32_t) override {}
  void SetWarningBar(const QString&) override {}
  void SetStatusText(const QString&) override {}
  void ApplySportLook(const TCourtTermCaptions&, const QStringList&) override {}
  void Refresh(TViewRefresh) override {}
  void ClearViews() override {}
  int32_t OverviewSubPage() const override { return 0; }
  void ShowOverviewSubPage(int32_t) override {}
  int32_t RosterSubPage() const override { return 0; }
  void StepSheet(int32_t, int32_t) override {}
  void SetMatchSearchVisible(bool, bool) override {}
  void ShowLogSheet() override {}
  std::vector<int32_t> MatchColumnWidths(int32_t) const override { return {}; }
  void SetMatchColumnWidths(int32_t, const std::vector<int32_t>&) override {}
  void SetWindowSize(int32_t, int32_t) override {}
  void SetMaximized(bool) override {}
  bool IsMaximized() const override { return false; }
  void CloseWindow(bool) override {}
};

struct TFile {
  QTemporaryDir Dir;
  QString Name;
  int32_t Positions = 0;
};

// The window's logic over its own model and data module, on a silent desk and a blind view.
struct TWindowParts {
  explicit TWindowParts(const QString& folder)
      : Configuration(Secrets, {folder + QStringLiteral("/options.ini"), QSettings::IniFormat}),
        Session(Tournament, DM, Configuration, UI, Dialogs, View, Upload, Links),
        Commands(Session) {
    DM.ConnectDB(Tournament);
  }
  TMemorySecretStore Secrets;
  TConfiguration Configuration;
  TSilentUserInterface UI;
  TBlindView View;
  TAbsentDialogs Dialogs;
  TNoUploadQueue Upload;
  TNoLiveLinks Links;
  TTournament Tournament;
  TDM DM{&Secrets};
  TMainSession Session;
  TMainCommands Commands;
};

// One file for the run, opened once by the storage and once by the window before timing, so
// that what a first opening writes (match codes, stage entries, the tournament code) is in it.
TFile& File() {
  static std::unique_ptr<TFile> file;
  if (!file) {
    file = std::make_unique<TFile>();
    file->Name = file->Dir.filePath(QStringLiteral("window.jx"));
    file->Positions = WriteOpenedLargeTournamentFile(file->Name, 15000);
    TWindowParts window(file->Dir.path());
    window.Session.OpenFile(file->Name, false);
    window.Session.CloseTournament();
  }
  return *file;
}

void BM_WindowOpenFile(benchmark::State& state) {
  TFile& file = File();
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<TWindowParts>(file.Dir.path());
    state.ResumeTiming();
    window->Session.OpenFile(file.Name, false);
    state.PauseTiming();
    if (!window->Session.IsOpen() || window->Tournament.Matches().Count() != file.Positions)
      state.SkipWithError("the file did not open");
    window->Session.CloseTournament();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

void BM_DataModuleLoadTournament(benchmark::State& state) {
  TFile& file = File();
  TMemorySecretStore secrets;
  for (auto _ : state) {
    state.PauseTiming();
    auto tournament = std::make_unique<TTournament>();
    TDM dm(&secrets);
    dm.ConnectDB(*tournament);
    state.ResumeTiming();
    dm.Open(file.Name);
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

BENCHMARK(BM_WindowOpenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataModuleLoadTournament)->Unit(benchmark::kMillisecond);
}  // namespace
