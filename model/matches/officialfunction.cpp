#include "model/matches/officialfunction.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TOfficialfunction::TOfficialfunction(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOfficialfunction::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOfficialFunction);
}

void TOfficialfunction::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOfficialFunction);
}
