#include "model/seedingruleitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TSeedingRuleItem::TSeedingRuleItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TSeedingRuleItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveSeedingRuleItem);
}

void TSeedingRuleItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteSeedingRuleItem);
}
