#include "app/dialogs/programdialogs.h"

#include "app/commands/messagecommands.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/frmbackupwizard.h"
#include "app/dialogs/frmrestorewizard.h"
#include "app/dialogs/frmtournamentsaveas.h"
#include "app/dialogs/officiatingdialogs.h"
#include "app/dialogs/onlineentrycounter.h"
#include "app/dialogs/programsetupdialogs.h"
#include "app/dialogs/sessionbackupservices.h"
#include "app/links/livelinks.h"
#include "app/main/frmabout.h"
#include "app/orderofplay/oopconflictmarks.h"
#include "app/options/frmoptions.h"
#include "app/resultentry/liveprefill.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/frmdial.h"
#include "controls/htmlhelp.h"
#include "draws/gui/drawcleardialog.h"
#include "draws/gui/entryexcludedialog.h"
#include "draws/gui/linksdialog.h"
#include "draws/gui/livedrawdialog.h"
#include "exchange/frmpressresults.h"
#include "exchange/pressresults.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "links/gui/frmfinishedmatches.h"
#include "links/gui/frmmcinterface.h"
#include "links/gui/frmtvinterface.h"
#include "links/jxlivescore.h"
#include "links/livetv.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "online/jxsynctools.h"
#include "reports/frmprintdraws.h"
#include "reports/frmprintdrawsqor.h"
#include "reports/korveldrawprintview.h"
#include "reports/reportrunner.h"
#include "storage/playerdatabase.h"
#include "reports/tournamentprintdrawshost.h"
#include "results/frmmatchproperties.h"
#include "results/qrcodeviolationreceipt.h"
#include "results/qrreceipt.h"
#include "setup/frmconfirmclose.h"
#include "setup/frmqortournamentproperties.h"
#include "setup/frmselectsurface.h"
#include "setup/frmtournamentproperties.h"
#include "setup/saveasnewform.h"
#include "setup/timezones.h"
#include "storage/backuprestore.h"
#include "storage/backupwizardform.h"
#include "storage/dm.h"
#include "storage/restorewizardform.h"
#include "storage/settings.h"

namespace {
void ShowHelpContext(int32_t context) {
  HTMLHelp().ShowContext(context);
}

// The match dialog's score sheet: printed at once, through the print table.
class TMatchDialogScoreSheet final : public IScoreSheet {
 public:
  explicit TMatchDialogScoreSheet(TProgramDialogs& dialogs) : FDialogs(dialogs) {}
  void PrintScoreSheet(TMatch* match) override {
    TPrintRequest request;
    request.Matches = {match};
    request.Preview = false;
    FDialogs.ShowPrint(TDialog::MatchScoreSheet, request);
  }

 private:
  TProgramDialogs& FDialogs;
};
}  // namespace

TProgramDialogs::TProgramDialogs()
    : FProgramRunner(std::make_unique<TProgramReportRunner>()), FPlayerDatabase(std::make_unique<TPlayerDatabase>()) {
  InstallPrints();
}

TProgramDialogs::~TProgramDialogs() = default;

IReportRunner& TProgramDialogs::ReportRunner() {
  return FRunner ? *FRunner : *FProgramRunner;
}

void TProgramDialogs::SetPrint(TDialog print, TPrint show) {
  FPrints[print] = std::move(show);
}

void TProgramDialogs::ShowPrint(TDialog print, const TPrintRequest& request) {
  const auto it = FPrints.find(print);
  if (it != FPrints.end())
    it->second(request);
}

bool TProgramDialogs::Has(TDialog dialog) const {
  if (FPrints.count(dialog) > 0)
    return FUI && FSession;
  switch (dialog) {
    case TDialog::PlayerMatches:
    case TDialog::FinesFooter:
    case TDialog::PlayerFlags:
      return FUI && FSession;
    case TDialog::Planning:
    case TDialog::NextMatchWarned:
    case TDialog::ScheduleValidation:
    case TDialog::Conflicts:
    case TDialog::PlayerRestTime:
    case TDialog::ConflictSingleDouble:
    case TDialog::CourtPlanning:
    case TDialog::PlanMultiRound:
    case TDialog::AutoPlan:
    case TDialog::PlanRound:
      return FUI && FSession;
    case TDialog::BackupWizard:
    case TDialog::RestoreWizard:
    case TDialog::DrawClear:
    case TDialog::Links:
    case TDialog::EntryExclude:
    case TDialog::PressResults:
    case TDialog::PlayerProperties:
    case TDialog::SelectPlayer:
    case TDialog::SelectPlayers:
    case TDialog::SelectDraw:
    case TDialog::Clubs:
    case TDialog::NoteProperties:
    case TDialog::WithdrawalProperties:
    case TDialog::FindPlayerInDraw:
    case TDialog::FindPlayerInOOP:
    case TDialog::FindPlayerInEntryLists:
    case TDialog::MessageProperties:
    case TDialog::PlayerDatabase:
    case TDialog::InsertPlayer:
    case TDialog::EntryProperties:
    case TDialog::SelectEvent:
    case TDialog::StageProperties:
    case TDialog::EntryOffence:
    case TDialog::Standings:
    case TDialog::DrawFooter:
    case TDialog::MergePlayer:
    case TDialog::ReplacePartner:
    case TDialog::SplitEvent:
    case TDialog::RatingSections:
    case TDialog::ChipList:
      return FUI && FSession;
    case TDialog::DrawLocation:
    case TDialog::MatchPriorities:
    case TDialog::ConvertOrderOfPlay:
    case TDialog::FillOOP:
    case TDialog::OOPProperties:
    case TDialog::OOPItemProperties:
    case TDialog::OOPMatchSigns:
      return FUI && FSession;
    // Without the player database this run, nothing offers it.
    case TDialog::PlayerDatabaseBrowser:
    case TDialog::EmailPlayerDatabase:
    case TDialog::ImportPlayers:
    case TDialog::PlayerDatabaseDownload:
    case TDialog::FederationImport:
    case TDialog::PlayerValidationDB:
      return FUI && FSession && FPlayerDatabase->IsOpen();
    case TDialog::QORResults:
    case TDialog::OnlineResultsQOR:
    case TDialog::LTAResults:
    case TDialog::PlayerValidation:
    case TDialog::QORJuniorValidation:
    case TDialog::PlayerValidationInteractive:
    case TDialog::TournamentWizard:
    case TDialog::ImportResults:
    case TDialog::ImportSchedule:
    case TDialog::ImportClubs:
    case TDialog::ImportEntries:
    case TDialog::ImportRanking:
    case TDialog::Fixtures:
    case TDialog::RoundRobinResults:
      return FUI && FSession;
    case TDialog::Publish:
    case TDialog::InternetEntries:
    case TDialog::UploadResults:
    case TDialog::OnlineResults:
    case TDialog::DownloadAcceptance:
    case TDialog::TournamentDefinitions:
    case TDialog::MaakHTML:
      return FUI && FSession && FSession->IsOpen();
    case TDialog::StartTournament:
      return FUI != nullptr;
    case TDialog::MailPlayers:
    case TDialog::MessageWizard:
    case TDialog::MailAllMatches:
    case TDialog::FirstMatchMail:
      return FUI && FSession;
    case TDialog::PlayerNotWarned:
      return FUI && FSession && FMessaging;
    case TDialog::PrintDraws:
    case TDialog::PrintDrawsQOR:
      return FUI && FSession && FDrawViews;
    case TDialog::AutoAccept:
    case TDialog::AutoSeed:
    case TDialog::MakeAllDraws:
    case TDialog::Calculation:
    case TDialog::MatchNumbers:
      return FUI && FSession;
    // The draw wizards.
    case TDialog::MakeSwissLadder:
    case TDialog::DrawLayout:
    case TDialog::SelectEntry:
    case TDialog::DrawWizard:
    case TDialog::DrawProperties:
    case TDialog::AutoLoot:
    case TDialog::FederationDrawWizard:
    case TDialog::MakeDrawQualifiers:
      return FUI && FSession;
    case TDialog::TournamentProperties:
      return FUI && FSession;
    case TDialog::SaveAsNewTournament:
      return FUI && FSession;
    case TDialog::ConfirmClose:
    case TDialog::SelectSurface:
      return FUI != nullptr;
    case TDialog::TVInterface:
    case TDialog::LiveDraw:
    case TDialog::TournamentTV:
      return FUI && FSession && FLinks;
    // The network's settings belong to the open file.
    case TDialog::Network:
      return FUI && FSession && FLinks && FSession->IsOpen();
    case TDialog::FinishedMatches:
      return FUI && FSession && FLinks && FLinks->LiveScore();
    case TDialog::AutoUpdate:
      return FUI && FSession;
    case TDialog::ImportOnlineCompetitie:
      return FUI && FSession && FSession->IsOpen();
    default:
      break;
  }
  return dialog == TDialog::About ||
         ((dialog == TDialog::MatchProperties || dialog == TDialog::Options) && FUI);
}

void TProgramDialogs::ShowAbout() {
  TfrmAbout about(FOwner);
  about.exec();
}

bool TProgramDialogs::ShowOptions(int32_t page) {
  TfrmOptions dialog(Configuration(), *FUI,
                     TfrmOptions::DesktopServices(OrganizationWebsite ? OrganizationWebsite() : QString()),
                     FOwner);
  dialog.Form().PageIndex = page;
  return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::ShowMatchProperties(TMatch* match, bool autoCompleteScore,
                                          const TLivePrefill* prefill) {
  // The dial buttons call through the desk's dialler, whose dialog belongs to the match dialog
  // once that exists.
  QWidget* dialOwner = FOwner;
  TMatchDialogServices services;
  TMatchDialogScoreSheet scoreSheet(*this);
  if (Has(TDialog::MatchScoreSheet))
    services.ScoreSheet = &scoreSheet;
  services.Messenger = FMessaging;
  services.CountryCode = FSession ? FSession->Configuration().CountryCode : QString();
  TOfficiatingDialogs officiating(*match->Tournament(), *FUI, *Program().Clock, FOwner,
                                  FSession ? FSession->Configuration().CountryCode : QString(), RunDialog);
  TCodeViolationPreview violationPrint(ReportRunner());
  officiating.ViolationPrint = &violationPrint;
  officiating.Install(services);
  TReceiptPreview receipts(*match->Tournament(), ReportRunner());
  services.Receipts = &receipts;
  // A result that decides a match on a live court clears that court at the court controller.
  services.LiveScores = FSession ? FSession->Courts().Live : nullptr;
  // The winner's next cell may now clash with another: its order of play is checked again.
  TOrderOfPlayConflictMarks conflicts(FOOPViews);
  services.OrderOfPlay = &conflicts;
  if (TMainSession* session = FSession)
    services.CourtOverviewChanged = [session] { session->View().Refresh(TViewRefresh::ShowCourts); };
  services.DialPhone = [this, &dialOwner](const QString& name, const QString& phone) {
    DialPhoneNumber(dialOwner, *FUI, name, phone);
  };
  TfrmMatchProperties dialog(*match->Tournament(), *FUI, *Program().Clock, services, autoCompleteScore,
                             FOwner);
  dialOwner = &dialog;
  dialog.SetMatch(match);
  if (prefill) {
    ApplyLivePrefill(*prefill, dialog.Form());
    dialog.RefreshControls();
  }
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowBackupWizard() {
  TDM& dm = FSession->DM();
  if (!dm.Connected())
    return;
  const TTournamentInformation* information = FSession->Tournament().TournamentInformation;
  TBackupWizardForm form(dm, FSession->Configuration(), *FUI, *Program().Clock,
                         information ? information->TournamentName : QString());
  form.Load();
  TfrmBackupWizard wizard(form, FOwner);
  wizard.SetHelp(ShowHelpContext, TBackupWizardForm::HelpContext);
  Run(wizard);
}

void TProgramDialogs::ShowRestoreWizard(const QString& backupFile) {
  TSessionBackupServices services(*FSession);
  TRestoreWizardForm form(FSession->DM(), FSession->Configuration(), *FUI, services);
  form.Load(backupFile);
  TfrmRestoreWizard wizard(form, FOwner);
  wizard.SetHelp(ShowHelpContext, TRestoreWizardForm::HelpContext);
  Run(wizard);
}

void TProgramDialogs::ShowPressResults() {
  TSettings& settings = FSession->DM().Settings();
  TPressResultsForm::TSettingsAccess access{
      [&settings](const QString& name, int32_t value) { return settings.GetSettingInteger(name, value); },
      [&settings](const QString& name, int32_t value) { settings.SetSettingInteger(name, value); }};
  TPressResultsForm form(FSession->Tournament(), *FUI, access, Program().Clock->Now());
  TfrmPressResults dialog(form, FOwner);
  Run(dialog);
}

int TProgramDialogs::Run(QDialog& dialog) {
  return RunDialog ? RunDialog(dialog) : dialog.exec();
}

void TProgramDialogs::ShowTVInterface() {
  TfrmTVInterface dialog(FLinks->LiveTV(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowFinishedMatches() {
  TfrmFinishedMatches dialog(FSession->Tournament(), *FLinks->LiveScore(), *FUI, FOwner);
  dialog.Form().TV = FLinks;
  TCourtDesk& courts = FSession->Courts();
  dialog.Form().MatchOffCourt = [&courts](TMatch* match) { courts.MatchOffCourt(match); };
  Run(dialog);
}

void TProgramDialogs::ShowNetwork() {
  TfrmMCInterface dialog(FSession->DM().Settings(), FLinks->MCLink(), *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowLiveDraw() {
  // Not modal: the window stays while the referee works in the draw view beside it.
  ::ShowLiveDraw(FSession->Tournament(), *FUI, *FLinks, FOwner);
}

void TProgramDialogs::ShowDrawClear() {
  TfrmDrawClear dialog(FSession->Tournament(), *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowLinks(TDraw* draw) {
  TfrmLinks dialog(FSession->Tournament(), *FUI, FOwner);
  if (draw)
    dialog.ShowDraw(draw);
  Run(dialog);
}

void TProgramDialogs::ShowEntryExclude() {
  TfrmEntryExclude dialog(FSession->Tournament(), FOwner);
  Run(dialog);
}

namespace {
// The print adapter of the view among the host's; none when the host does not show it.
IPrintDrawView* PrintViewOf(IPrintDrawsHost& host, const TKorvelDraw* view) {
  if (view)
    for (IPrintDrawView* printView : host.Views())
      if (auto* adapter = dynamic_cast<TKorvelDrawPrintView*>(printView); adapter && &adapter->View() == view)
        return printView;
  return nullptr;
}
}  // namespace

void TProgramDialogs::ShowPrintDraws(TKorvelDraw* onlyView) {
  TTournamentPrintDrawsHost host(FSession->Tournament(), *FDrawViews, &FSession->DM(), *FUI, FOwner);
  host.Runner = &ReportRunner();
  TfrmPrintDraws dialog(host, *FUI, FSession->Configuration(), FOwner);
  if (IPrintDrawView* view = PrintViewOf(host, onlyView)) {
    dialog.Form().TickOnly(view);
    dialog.ShowForm();
  }
  Run(dialog);
}

void TProgramDialogs::ShowPrintDrawsQOR(TKorvelDraw* onlyView) {
  TTournamentPrintDrawsHost host(FSession->Tournament(), *FDrawViews, &FSession->DM(), *FUI, FOwner);
  // A draw whose footer is still empty offers its footer dialog before it prints.
  host.DrawFooterProperties = [this](TDraw* draw) { ShowDrawFooter(draw); };
  host.Runner = &ReportRunner();
  TfrmPrintDrawsQOR dialog(host, *FUI, FOwner);
  if (IPrintDrawView* view = PrintViewOf(host, onlyView)) {
    dialog.Form().TickOnly(view);
    dialog.ShowForm();
  }
  Run(dialog);
}

bool TProgramDialogs::ShowTournamentProperties(TPropertiesPage page) {
  TTournament& tournament = FSession->Tournament();
  TProgramSetupDialogs setupDialogs(tournament, FSession->DM(), *FUI, FOwner, RunDialog);
  // An answer of the platform after the dialog closed finds the dialog's form gone and is dropped.
  TOnlineEntryCounter onlineEntries;
  TTournamentPropertiesContext context{tournament, FSession->DM(), *FUI, setupDialogs};
  context.OnlineEntries = &onlineEntries;
  context.OnlineLinkCode = OnlineState().OnlineLinkCode;
  context.Today = Program().Clock->Today();
  // The federation editions keep their circuits' set-up in a dialog of their own.
  if (IsFederationEdition()) {
    TfrmQORTournamentProperties dialog(context, FOwner);
    dialog.ShowPage(TQORTournamentPropertiesForm::PageNumber(page));
    return Run(dialog) == QDialog::Accepted;
  }
  context.TimeZones = SystemTimeZones();
  context.CurrentStandardName = CurrentTimeZoneName();
  TfrmTournamentProperties dialog(context, FOwner);
  dialog.ShowPage(TTournamentPropertiesForm::PageNumber(page, tournament.Sport()));
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowSaveAsNewTournament() {
  TSessionBackupServices services(*FSession);
  TSaveAsNewForm form(FSession->Tournament(), FSession->DM(), *FUI, services, *Program().Clock,
                      *Program().Random);
  TMainSession* session = FSession;
  form.ForgetDeletedInternetPlayers = [session] { session->ForgetDeletedInternetPlayers(); };
  TfrmTournamentSaveAs wizard(form, FOwner);
  Run(wizard);
}

int32_t TProgramDialogs::SelectSurface() {
  TfrmSelectSurface dialog(FOwner);
  Run(dialog);
  return dialog.SelectedSurface();
}

bool TProgramDialogs::ShowConfirmClose(const QString& question, const TCloseCommands& commands) {
  const bool open = FSession && FSession->IsOpen() && FSession->DM().Connected();
  TTournament* tournament = open ? &FSession->Tournament() : nullptr;
  TSettings* settings = open ? &FSession->DM().Settings() : nullptr;
  TConfirmCloseForm form(tournament, settings, *FUI, commands);
  form.Question = question;
  TfrmConfirmClose dialog(form, FOwner);
  return Run(dialog) == QDialog::Accepted;
}
