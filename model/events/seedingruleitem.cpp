#include "model/seedingruleitem.h"

#include "model/entitystore.h"
#include "model/movingsetter.h"
#include "model/seedingrule.h"
#include "model/tournament.h"

TSeedingRuleItem::TSeedingRuleItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TSeedingRuleItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveSeedingRuleItem);
}

void TSeedingRuleItem::Delete() {
  SetSeedingRule(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteSeedingRuleItem);
}

void TSeedingRuleItem::SetSeedingRule(TSeedingRule* value) {
  MoveReference(
      this, FSeedingRule, value, [](TSeedingRule * rule) -> auto& { return rule->SeedingRuleItems(); });
}
