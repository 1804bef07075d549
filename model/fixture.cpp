#include "model/fixture.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TFixture::TFixture(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixture::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixture);
}

void TFixture::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixture);
}
