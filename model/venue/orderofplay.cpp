#include "model/venue/orderofplay.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TOrderOfPlay::TOrderOfPlay(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOrderOfPlay::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOrderOfPlay);
}

void TOrderOfPlay::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOrderOfPlay);
}
