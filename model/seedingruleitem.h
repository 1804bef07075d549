#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// One line of a seeding rule.
class TSeedingRuleItem : public TEntity {
 public:
  explicit TSeedingRuleItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TSeedingRuleItems : public TCollection<TSeedingRuleItem> {
 public:
  using TCollection::TCollection;
};

using TSeedingRuleItemList = TItemList<TSeedingRuleItem>;
