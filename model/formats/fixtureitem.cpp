#include "model/fixtureitem.h"

#include "model/entitystore.h"
#include "model/fixture.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TFixtureItem::TFixtureItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureItem);
}

void TFixtureItem::Delete() {
  SetFixture(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureItem);
}

void TFixtureItem::SetFixture(TFixture* value) {
  MoveReference(
      this, FFixture, value, [](TFixture * fixture) -> auto& { return fixture->FixtureItems(); });
}
