#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A rule for the number of seeds.
class TSeedingRule : public TEntity {
 public:
  explicit TSeedingRule(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TSeedingRules : public TCollection<TSeedingRule> {
 public:
  using TCollection::TCollection;
};

using TSeedingRuleList = TItemList<TSeedingRule>;
