#include "app/dialogs/programdialogs.h"

#include "app/dialogs/frmbackupwizard.h"
#include "app/dialogs/frmrestorewizard.h"
#include "app/dialogs/sessionbackupservices.h"
#include "app/main/frmabout.h"
#include "app/options/frmoptions.h"
#include "app/session/mainsession.h"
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

bool TProgramDialogs::Has(TDialog dialog) const {
  if (dialog == TDialog::BackupWizard || dialog == TDialog::RestoreWizard)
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
  // stay disabled.
  TfrmMatchProperties dialog(*match->Tournament(), *FUI, *Program().Clock, {}, autoCompleteScore, FOwner);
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
  wizard.exec();
}

void TProgramDialogs::ShowRestoreWizard(const QString& backupFile) {
  TSessionBackupServices services(*FSession);
  TRestoreWizardForm form(FSession->DM(), FSession->Configuration(), *FUI, services);
  form.Load(backupFile);
  TfrmRestoreWizard wizard(form, FOwner);
  wizard.exec();
}
