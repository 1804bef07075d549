#include "online/tournamentdefinitions.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

namespace {
constexpr int32_t DefinitionType = 5;
}  // namespace

TTournamentDefinitionsForm::TTournamentDefinitionsForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {}

void TTournamentDefinitionsForm::ShowDefinitions() {
  Rows.clear();
  TTournamentInformations& records = FTournament.TournamentInformations();
  for (int32_t i = 0; i < records.Count(); ++i) {
    TTournamentInformation* record = records.Items(i);
    if (record->TournamentInformationType != DefinitionType)
      continue;
    Rows.push_back({record, record->TournamentID, FormatDateTimeDisplay(record->DownloadDate),
                    record->Events().Count()});
  }
}

bool TTournamentDefinitionsForm::Delete(int32_t row) {
  if (row < 0 || row >= int32_t(Rows.size())) {
    FUI.ShowMessage(TMessageKind::Error, QStringLiteral("Selecteer een toernooi definitie."));
    return false;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    QStringLiteral("Weet u zeker dat u deze toernooidefinitie wilt verwijderen?")))
    return false;
  TTournamentInformation* definition = Rows[size_t(row)].Definition;
  // A copy: unlinking an event takes it out of the definition's own list.
  std::vector<TEvent*> linked;
  for (int32_t i = 0; i < FTournament.Events().Count(); ++i)
    if (FTournament.Events().Items(i)->TournamentInformation() == definition)
      linked.push_back(FTournament.Events().Items(i));
  for (TEvent* event : linked) {
    event->SetTournamentInformation(nullptr);
    event->ForeignID.clear();
    event->Save();
  }
  definition->Delete();
  ShowDefinitions();
  return true;
}

QString TStartTournamentForm::Question() { return QStringLiteral("What type of tournament do you want to start?"); }
QString TStartTournamentForm::OfficialText() { return QStringLiteral("Officieel KNLTB toernooi"); }
QString TStartTournamentForm::OfficialHint() {
  return QStringLiteral("U kunt de toernooidefinitie downloaden van een Open/NRT/JRT toernooi.");
}
QString TStartTournamentForm::ClubText() { return QStringLiteral("Club toernooi"); }
QString TStartTournamentForm::ClubHint() { return QStringLiteral("Niet-officieel toernooi zonder toernooidefinitie."); }

bool TStartTournamentForm::Ok() {
  if (Selection != selOfficial && Selection != selClub) {
    FUI.ShowMessage(TMessageKind::Error, QStringLiteral("Please select a tournament type."));
    return false;
  }
  return true;
}
