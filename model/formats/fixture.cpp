#include "model/formats/fixture.h"

#include "model/events/draw.h"
#include "model/formats/fixtureitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/findbytext.h"
#include "model/kernel/tournament.h"

TFixture::TFixture(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixture::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixture);
}

void TFixture::Delete() {
  while (!FFixtureItems.IsEmpty())
    FFixtureItems.Last()->Delete();
  FixtureTemplate = nullptr;
  if (TTournament* tournament = Tournament())
    for (TDraw* draw : tournament->Draws())
      if (draw->Fixture == this) {
        draw->Fixture = nullptr;
        draw->Save();
      }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixture);
}

TFixture* TFixtures::FindName(const QString& name) const {
  return FindByText(*this, name, &TFixture::Name);
}
