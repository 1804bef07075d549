#include "model/formats/fixtureitem.h"

#include "model/formats/fixture.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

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
