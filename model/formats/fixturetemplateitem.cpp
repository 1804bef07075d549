#include "model/fixturetemplateitem.h"

#include "model/entitystore.h"
#include "model/fixturetemplate.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TFixtureTemplateItem::TFixtureTemplateItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureTemplateItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureTemplateItem);
}

void TFixtureTemplateItem::Delete() {
  SetFixtureTemplate(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureTemplateItem);
}

void TFixtureTemplateItem::SetFixtureTemplate(TFixtureTemplate* value) {
  MoveReference(
      this, FFixtureTemplate, value, [](TFixtureTemplate * t) -> auto& { return t->FixtureTemplateItems(); });
}
