#include "model/information/tournamentfile.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TTournamentFile::TTournamentFile(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentFile::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentFile);
}

void TTournamentFile::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentFile);
}
