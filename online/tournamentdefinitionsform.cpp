#include "online/tournamentdefinitionsform.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

TTournamentDefinitionsForm::TTournamentDefinitionsForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  ShowDefinitions();
}

void TTournamentDefinitionsForm::ShowDefinitions() {
  Rows.clear();
  for (TTournamentInformation* information : FTournament.TournamentInformations())
    if (information->TournamentInformationType == 5)
      Rows.push_back({information, information->TournamentID, FormatDateTimeDisplay(information->DownloadDate),
                      QString::number(information->Events().Count())});
}

void TTournamentDefinitionsForm::Delete(int row) {
  if (row < 0 || row >= static_cast<int>(Rows.size())) {
    FUI.ShowMessage(TMessageKind::Error, QStringLiteral("Selecteer een toernooi definitie."));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    QStringLiteral("Weet u zeker dat u deze toernooidefinitie wilt verwijderen?")))
    return;
  TTournamentInformation* definition = Rows[row].Definition;
  for (TEvent* event : FTournament.Events())
    if (event->TournamentInformation() == definition) {
      event->SetTournamentInformation(nullptr);
      event->ForeignID.clear();
      event->Save();
    }
  definition->Delete();
  ShowDefinitions();
}

bool TStartTournamentChoice::Accept(IUserInterface& ui) const {
  if (Selection == 0) {
    ui.ShowMessage(TMessageKind::Error, QStringLiteral("Please select a tournament type."));
    return false;
  }
  return true;
}
