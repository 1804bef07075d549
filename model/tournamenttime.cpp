#include "model/tournamenttime.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TTournamenttime::TTournamenttime(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamenttime::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentTime);
}

void TTournamenttime::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentTime);
}
