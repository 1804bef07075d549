#include "model/fixturetemplate.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TFixtureTemplate::TFixtureTemplate(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureTemplate::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureTemplate);
}

void TFixtureTemplate::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureTemplate);
}
