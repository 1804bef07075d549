#include "model/information/tournamentinformation.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"

TTournamentInformation::TTournamentInformation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentInformation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentInformation);
}

void TTournamentInformation::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetTournamentInformation(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentInformation);
}
