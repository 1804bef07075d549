#include "reports/engine/workbookfile.h"

#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

QString ChooseWorkbookFile(IUserInterface& ui, const QString& prefix, const TTournament& tournament) {
  TFileChoice choice;
  choice.Filter = LoadStr(str::workbookfile::Filter);
  choice.DefaultSuffix = QStringLiteral("XLSX");
  choice.ConfirmOverwrite = true;
  const TTournamentInformation* information = tournament.TournamentInformation;
  choice.FileName =
      RemoveInvalidFileNameChars(prefix + u' ' + (information ? information->TournamentName : QString()));
  return ui.ChooseSaveFile(choice);
}
