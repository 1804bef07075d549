#include "model/tournamentinformation.h"

#include "model/entitystore.h"

TTournamentInformation::TTournamentInformation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentInformation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentInformation);
}

void TTournamentInformation::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentInformation);
}
