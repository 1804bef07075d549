#include "model/locationcapacity.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TLocationCapacity::TLocationCapacity(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLocationCapacity::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, nullptr);
}

void TLocationCapacity::Delete() {
  DeleteEntity(this, nullptr, nullptr, nullptr);
}
