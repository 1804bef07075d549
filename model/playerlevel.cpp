#include "model/playerlevel.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerLevel::TPlayerLevel(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerLevel::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSavePlayerLevel);
}

void TPlayerLevel::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeletePlayerLevel);
}
