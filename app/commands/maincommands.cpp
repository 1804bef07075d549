#include "app/commands/maincommands.h"

#include "app/commands/importcommands.h"
#include "app/commands/onlinecommands.h"
#include "app/commands/messagecommands.h"
#include "app/commands/onlinetoolcommands.h"
#include "app/commands/reportcommands.h"
#include "app/commands/resultfilecommands.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/dialogfactory.h"
#include "app/menus/mainactions.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/commandguard.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"

TMainCommands::TMainCommands(TMainSession& session)
    : FSession(session), FFiles(session), FNew(session), FPlayers(session) {
  FFiles.ExecuteAction = [this](const QString& action) { Execute(action); };
  FNew.ExecuteAction = [this](const QString& action) { return Execute(action); };
  FSession.CommandExists = [this](const QString& name) { return Exists(name); };

  TFileCommands& f = FFiles;
  Register(QStringLiteral("TournamentNew"), [this] { FNew.TournamentNewExecute(); });
  Register(QStringLiteral("TournamentOpen"), [&f] { f.TournamentOpen(); });
  Register(QStringLiteral("TournamentOpenLast1"), [&f] { f.TournamentOpenLast(1); });
  Register(QStringLiteral("TournamentOpenLast2"), [&f] { f.TournamentOpenLast(2); });
  Register(QStringLiteral("TournamentOpenLast3"), [&f] { f.TournamentOpenLast(3); });
  Register(QStringLiteral("TournamentClose"), [&f] { f.TournamentClose(); });
  Register(QStringLiteral("TournamentExit"), [&f] { f.TournamentExit(); });
  Register(
      QStringLiteral("TournamentBackup"), [&f] { f.TournamentBackup(); }, TDialog::BackupWizard);
  Register(
      QStringLiteral("TournamentRestore"), [&f] { f.TournamentRestore(); }, TDialog::RestoreWizard);
  Register(
      QStringLiteral("TournamentProperties"), [&f] { f.TournamentProperties(); },
      TDialog::TournamentProperties);
  Register(
      QStringLiteral("ExtraOptions"), [&f] { f.ExtraOptions(); }, TDialog::Options);
  Register(
      QStringLiteral("TournamentSaveAs"), [&f] { f.TournamentSaveAs(); }, TDialog::SaveAsNewTournament);
  Register(QStringLiteral("TournamentPrint"), [&f] { f.TournamentPrint(); });
  Register(
      QStringLiteral("TournamentImportTournament"), [&f] { f.TournamentImportTournament(); },
      TDialog::TournamentWizard);
  Register(
      QStringLiteral("TournamentImportResults"), [&f] { f.TournamentImportResults(); },
      TDialog::ImportResults);
  Register(
      QStringLiteral("TournamentImportSchedule"), [&f] { f.TournamentImportSchedule(); },
      TDialog::ImportSchedule);
  Register(
      QStringLiteral("ImportQORData"),
      [this] {
        FSession.Dialogs().ShowFederationImport(false);
        FSession.LoadTournamentSettings();
        FSession.View().Refresh(TViewRefresh::ShowEvents);
        FSession.View().Refresh(TViewRefresh::ShowCourts);
        FSession.View().Refresh(TViewRefresh::LoadPlayers);
      },
      TDialog::FederationImport);
  Register(
      QStringLiteral("actQORReDownload"), [this] { FSession.Dialogs().ShowFederationImport(true); },
      TDialog::FederationImport);
  Register(
      QStringLiteral("PlayerValidatePlayerDB"),
      [this] {
        FSession.Dialogs().ShowPlayerValidationDB();
        FSession.View().Refresh(TViewRefresh::LoadPlayers);
      },
      TDialog::PlayerValidationDB);
  Register(
      QStringLiteral("PlayersCopyToDatabase"), [this] { FSession.Dialogs().ExportToPlayerDatabase(); },
      TDialog::PlayerDatabase);
  Register(
      QStringLiteral("HelpAbout"), [this] { FSession.Dialogs().ShowAbout(); }, TDialog::About);
  // Draw printing: the federation's own print in its editions, else the Print Draws dialog.
  auto printSchemas = [this] {
    if (IsFederationEdition())
      Execute(QStringLiteral("DrawPrintQOR"));
    else
      FSession.Dialogs().ShowPrintDraws(nullptr);
  };
  Register(QStringLiteral("DrawPrint"), printSchemas, TDialog::PrintDraws);
  Register(QStringLiteral("ReportDraws"), printSchemas, TDialog::PrintDraws);
  RegisterResultFileCommands(*this, FSession);
  RegisterImportCommands(*this, FSession);
  RegisterOnlineCommands(*this, FSession);
  FMessages = std::make_unique<TMessageCommands>(FSession);
  FMessages->Register(*this);
  RegisterOnlineToolCommands(*this, FSession);
  FPlayers.Register(*this);
  // The live links' windows.
  Register(
      QStringLiteral("ExtraFinishedMatches"),
      [this] {
        FSession.Dialogs().ShowFinishedMatches();
        // Stays while copies are left.
        FSession.Menus()[QStringLiteral("ExtraFinishedMatches")].Visible =
            FSession.Courts().ShowFinishedMatchesAction();
        FSession.ShowMenus();
        FSession.View().Refresh(TViewRefresh::RepaintMatchLists);
      },
      TDialog::FinishedMatches);
  Register(
      QStringLiteral("extraJXNetwork"), [this] { FSession.Dialogs().ShowNetwork(); }, TDialog::Network);
  Register(
      QStringLiteral("actDrawLiveDraw"), [this] { FSession.Dialogs().ShowLiveDraw(); }, TDialog::LiveDraw);
  RegisterReportCommands(*this, FSession);
}

TMainCommands::~TMainCommands() = default;

void TMainCommands::Register(const QString& name, std::function<void()> run, std::optional<TDialog> needs) {
  Register(name, std::move(run), needs ? std::vector<TDialog>{*needs} : std::vector<TDialog>{});
}

void TMainCommands::Register(const QString& name, std::function<void()> run, std::vector<TDialog> needs) {
  // A second handler would silently replace the first: the name is kept for the tests.
  if (FCommands.contains(name) && !FRegisteredTwice.contains(name))
    FRegisteredTwice << name;
  FCommands.insert(name, {std::move(run), std::move(needs)});
}

bool TMainCommands::Exists(const QString& name) const {
  const auto it = FCommands.constFind(name);
  if (it == FCommands.cend())
    return false;
  for (const TDialog dialog : it->Needs)
    if (!FSession.Dialogs().Has(dialog))
      return false;
  return true;
}

bool TMainCommands::Execute(const QString& name) {
  if (!Exists(name))
    return false;
  // A command runs only while the availability rules allow it, as a menu click would.
  if (FindMainItem(name) && !FSession.Menus().Enabled(name))
    return false;
  const TCommand command = FCommands.value(name);
  return RunGuarded(FSession.UI(), command.Run);
}

QStringList TMainCommands::AbsentCommands() const {
  QStringList absent;
  for (const TMainItem& item : MainItems())
    if (item.Kind == TMainItemKind::Action && !Exists(QString::fromLatin1(item.Name)))
      absent << QString::fromLatin1(item.Name);
  return absent;
}

bool TMainCommands::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  // The league results import: a maintenance tool behind the diagnostic switch.
  if (key == Qt::Key_G && FSession.Switches.KorvelDebug &&
      (modifiers & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier))
    return Execute(QStringLiteral("ImportOnlineCompetitie"));
  const TKeyCommand command =
      MainKeyCommand(key, modifiers, FSession.ActivePage(), FSession.Switches.AllowCourtPlan,
                     FSession.Tournament().Organization());
  if (command == TKeyCommand::None)
    return false;
  RunGuarded(FSession.UI(), [this, command] { RunKey(command); });
  return true;
}

void TMainCommands::RunKey(TKeyCommand command) {
  IMainView& view = FSession.View();
  IDialogFactory& dialogs = FSession.Dialogs();
  switch (command) {
    case TKeyCommand::PreviousDrawSheet:
      view.StepSheet(pgDraws, -1);
      break;
    case TKeyCommand::NextDrawSheet:
      view.StepSheet(pgDraws, 1);
      break;
    case TKeyCommand::PreviousOrderOfPlaySheet:
      view.StepSheet(pgOrderOfPlay, -1);
      break;
    case TKeyCommand::NextOrderOfPlaySheet:
      view.StepSheet(pgOrderOfPlay, 1);
      break;
    case TKeyCommand::InsertEntry:
      Execute(QStringLiteral("EntryInsertEntry"));
      break;
    case TKeyCommand::FindMatch:
      view.SetMatchSearchVisible(true, true);
      break;
    case TKeyCommand::ClearAllCourts:
      ClearAllCourts();
      break;
    case TKeyCommand::OpenWithStructureUpdate:
      FFiles.OpenWithStructureUpdate();
      break;
    case TKeyCommand::CourtPlanning:
      if (dialogs.Has(TDialog::CourtPlanning))
        dialogs.ShowCourtPlanning();
      break;
    case TKeyCommand::ConvertOrderOfPlay:
      if (dialogs.Has(TDialog::ConvertOrderOfPlay))
        dialogs.ShowConvertOrderOfPlay();
      break;
    case TKeyCommand::ShowLog:
      FSession.Menus()[QStringLiteral("TabLog")].Visible = true;
      FSession.ShowMenus();
      view.ShowLogSheet();
      break;
    case TKeyCommand::TVInterface:
      if (dialogs.Has(TDialog::TVInterface))
        dialogs.ShowTVInterface();
      break;
    case TKeyCommand::WriteFinishedMatches:
      FSession.Links().WriteFinishedMatches();
      break;
    case TKeyCommand::ShowPlayersEmailDB:
      FSession.Menus()[QStringLiteral("PlayersEmailDB")].Visible = true;
      FSession.ShowMenus();
      break;
    case TKeyCommand::DownloadQORUpdates:
      Execute(QStringLiteral("TournamentQORUpdates"));
      break;
    case TKeyCommand::WindowSize800:
      view.SetWindowSize(800, 600);
      break;
    case TKeyCommand::WindowSize1024:
      view.SetWindowSize(1024, 768);
      break;
    case TKeyCommand::ShowLTAResults:
      FSession.Menus()[QStringLiteral("TournamentLTAResults")].Visible = true;
      FSession.ShowMenus();
      break;
    case TKeyCommand::None:
      break;
  }
}

void TMainCommands::ClearAllCourts() {
  FSession.Courts().ClearAllCourts();
  FSession.View().Refresh(TViewRefresh::ShowCourts);
}
