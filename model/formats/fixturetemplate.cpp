#include "model/formats/fixturetemplate.h"

#include "model/events/draw.h"
#include "model/formats/fixture.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TFixtureTemplate::TFixtureTemplate(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureTemplate::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureTemplate);
}

void TFixtureTemplate::Delete() {
  while (!FFixtureTemplateItems.IsEmpty())
    FFixtureTemplateItems.Last()->SetFixtureTemplate(nullptr);
  // Fixtures and draws keep no list on the template: find them.
  if (TTournament* tournament = Tournament()) {
    for (TFixture* fixture : tournament->Fixtures())
      if (fixture->FixtureTemplate == this)
        fixture->FixtureTemplate = nullptr;
    for (TDraw* draw : tournament->Draws())
      if (draw->FixtureTemplate == this)
        draw->FixtureTemplate = nullptr;
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureTemplate);
}
