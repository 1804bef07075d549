#include "model/events/seedingruleitem.h"

#include "model/events/seedingrule.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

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
