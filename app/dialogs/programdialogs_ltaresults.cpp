// The association's results workbook of the program's dialog factory.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "federation/gui/frmltaresults.h"
#include "federation/ltaresultsform.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "storage/settings.h"

void TProgramDialogs::ShowLTAResults() {
  TSettings settings(FSession->DM());
  TLTAResultsSettings values;
  values.Director = settings.GetSettingString(QStringLiteral("director"), QString());
  values.TournamentNr = settings.GetSettingString(QStringLiteral("TournamentNr"), QString());
  values.DirectorEmail = settings.GetSettingString(QStringLiteral("DirectorEmail"), QString());
  TLTAResultsForm form(FSession->Tournament(), *FUI, std::move(values));
  TfrmLTAResults dialog(
      form, *FUI, LTAUploadTarget(Program().ProgramFolder + QStringLiteral("jx.ini"), DefaultSecretStore()),
      FOwner);
  Run(dialog);
}
