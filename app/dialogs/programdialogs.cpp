#include "app/dialogs/programdialogs.h"

#include "app/dialogs/frmbackupwizard.h"
#include "app/dialogs/frmrestorewizard.h"
#include "app/dialogs/sessionbackupservices.h"
#include "app/main/frmabout.h"
#include "app/options/frmoptions.h"
#include "app/resultentry/liveprefill.h"
#include "app/session/mainsession.h"
#include "controls/frmdial.h"
#include "controls/htmlhelp.h"
#include "draws/gui/drawcleardialog.h"
#include "draws/gui/entryexcludedialog.h"
#include "draws/gui/linksdialog.h"
#include "exchange/frmpressresults.h"
#include "exchange/pressresults.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "reports/frmprintdraws.h"
#include "reports/frmprintdrawsqor.h"
#include "reports/korveldrawprintview.h"
#include "reports/reportrunner.h"
#include "reports/tournamentprintdrawshost.h"
#include "results/frmmatchproperties.h"
#include "storage/backuprestore.h"
#include "storage/backupwizardform.h"
#include "storage/dm.h"
#include "storage/restorewizardform.h"
#include "storage/settings.h"

namespace {
void ShowHelpContext(int32_t context) {
  HTMLHelp().ShowContext(context);
}
}  // namespace

TProgramDialogs::TProgramDialogs() : FProgramRunner(std::make_unique<TProgramReportRunner>()) {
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
      return FUI && FSession;
    case TDialog::SelectPlayers:
      return bool(SelectPlayers);
    case TDialog::SelectPlayer:
      return bool(SelectPlayer);
    case TDialog::BackupWizard:
    case TDialog::RestoreWizard:
    case TDialog::DrawClear:
    case TDialog::Links:
    case TDialog::EntryExclude:
    case TDialog::PressResults:
      return FUI && FSession;
    case TDialog::PrintDraws:
    case TDialog::PrintDrawsQOR:
      return FUI && FSession && FDrawViews;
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
  // The links, payment, code-violation and message dialogs are not built yet: their buttons
  // stay disabled. The dial buttons call through the desk's dialler, whose dialog belongs to
  // the match dialog once that exists.
  QWidget* dialOwner = FOwner;
  TMatchDialogServices services;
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
  TfrmPrintDraws dialog(host, *FUI, FSession->Configuration(), FOwner);
  if (IPrintDrawView* view = PrintViewOf(host, onlyView)) {
    dialog.Form().TickOnly(view);
    dialog.ShowForm();
  }
  Run(dialog);
}

void TProgramDialogs::ShowPrintDrawsQOR(TKorvelDraw* onlyView) {
  TTournamentPrintDrawsHost host(FSession->Tournament(), *FDrawViews, &FSession->DM(), *FUI, FOwner);
  TfrmPrintDrawsQOR dialog(host, *FUI, FOwner);
  if (IPrintDrawView* view = PrintViewOf(host, onlyView)) {
    dialog.Form().TickOnly(view);
    dialog.ShowForm();
  }
  Run(dialog);
}
