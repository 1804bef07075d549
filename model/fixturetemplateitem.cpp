#include "model/fixturetemplateitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TFixtureTemplateItem::TFixtureTemplateItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureTemplateItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureTemplateItem);
}

void TFixtureTemplateItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureTemplateItem);
}
