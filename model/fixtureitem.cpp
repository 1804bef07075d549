#include "model/fixtureitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TFixtureItem::TFixtureItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureItem);
}

void TFixtureItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureItem);
}
