#include "model/country.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TCountry::TCountry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCountry::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCountry);
}

void TCountry::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCountry);
}
