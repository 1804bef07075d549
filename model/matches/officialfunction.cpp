#include "model/officialfunction.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TOfficialfunction::TOfficialfunction(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOfficialfunction::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOfficialFunction);
}

void TOfficialfunction::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOfficialFunction);
}
