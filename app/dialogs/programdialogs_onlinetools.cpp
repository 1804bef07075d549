// The federation's definitions, the league results import and the update check.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/tournamentdefinitions.h"

bool TProgramDialogs::ShowStartTournament() {
  TStartTournamentForm form(*FUI);
  TfrmStartTournament dialog(form, FOwner);
  return Run(dialog) == QDialog::Accepted && form.Selection == TStartTournamentForm::selOfficial;
}

void TProgramDialogs::ShowTournamentDefinitions() {
  TTournamentDefinitionsForm form(FSession->Tournament(), *FUI);
  TfrmTournamentDefinitions dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowImportOnlineCompetitie() {}

void TProgramDialogs::ShowAutoUpdate() {}
