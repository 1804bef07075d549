#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TSeedingRule;

// One step of a seeding rule: draws of up to MaxEntries entries get NumSeeds seeds.
class TSeedingRuleItem : public TEntity {
 public:
  explicit TSeedingRuleItem(TCollectionBase* collection);

  void Save();
  void Delete();

  TSeedingRule* SeedingRule() const { return FSeedingRule; }
  // Moves the item between the rules' SeedingRuleItems lists.
  void SetSeedingRule(TSeedingRule* value);

  int32_t MaxEntries = 0;
  int32_t NumSeeds = 0;

 private:
  TSeedingRule* FSeedingRule = nullptr;
};

class TSeedingRuleItems : public TCollection<TSeedingRuleItem> {
 public:
  using TCollection::TCollection;
};

using TSeedingRuleItemList = TItemList<TSeedingRuleItem>;
