#include "model/fixture.h"

#include "model/draw.h"
#include "model/entitystore.h"
#include "model/fixtureitem.h"
#include "model/tournament.h"

TFixture::TFixture(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixture::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixture);
}

void TFixture::Delete() {
  while (!FFixtureItems.IsEmpty())
    FFixtureItems.Last()->SetFixture(nullptr);
  if (TTournament* tournament = Tournament())
    for (TDraw* draw : tournament->Draws())
      if (draw->Fixture == this)
        draw->Fixture = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixture);
}
