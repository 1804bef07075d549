#include "model/district.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TDistrict::TDistrict(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDistrict::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDistrict);
}

void TDistrict::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDistrict);
}
