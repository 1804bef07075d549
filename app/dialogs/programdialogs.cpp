#include "app/dialogs/programdialogs.h"

#include "app/dialogs/frmbackupwizard.h"
#include "app/dialogs/frmrestorewizard.h"
#include "app/dialogs/sessionbackupservices.h"
#include "app/main/frmabout.h"
#include "app/options/frmoptions.h"
#include "app/session/mainsession.h"
#include "controls/frmdial.h"
#include "controls/htmlhelp.h"
#include "exchange/frmpressresults.h"
#include "exchange/pressresults.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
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

bool TProgramDialogs::Has(TDialog dialog) const {
  if (dialog == TDialog::BackupWizard || dialog == TDialog::RestoreWizard || dialog == TDialog::PressResults)
    return FUI && FSession;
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

bool TProgramDialogs::ShowMatchProperties(TMatch* match, bool autoCompleteScore) {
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
  return (RunDialog ? RunDialog(dialog) : dialog.exec()) == QDialog::Accepted;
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
  if (RunDialog)
    RunDialog(wizard);
  else
    wizard.exec();
}

void TProgramDialogs::ShowRestoreWizard(const QString& backupFile) {
  TSessionBackupServices services(*FSession);
  TRestoreWizardForm form(FSession->DM(), FSession->Configuration(), *FUI, services);
  form.Load(backupFile);
  TfrmRestoreWizard wizard(form, FOwner);
  wizard.SetHelp(ShowHelpContext, TRestoreWizardForm::HelpContext);
  if (RunDialog)
    RunDialog(wizard);
  else
    wizard.exec();
}

void TProgramDialogs::ShowPressResults() {
  TSettings& settings = FSession->DM().Settings();
  TPressResultsForm::TSettingsAccess access{
      [&settings](const QString& name, int32_t value) { return settings.GetSettingInteger(name, value); },
      [&settings](const QString& name, int32_t value) { settings.SetSettingInteger(name, value); }};
  TPressResultsForm form(FSession->Tournament(), *FUI, access, Program().Clock->Now());
  TfrmPressResults dialog(form, FOwner);
  if (RunDialog)
    RunDialog(dialog);
  else
    dialog.exec();
}
