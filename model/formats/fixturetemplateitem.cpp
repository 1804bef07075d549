#include "model/formats/fixturetemplateitem.h"

#include "model/formats/fixturetemplate.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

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
