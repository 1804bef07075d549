#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>

class TSeedingRuleItem;

// A rule for the number of seeds by draw size, and what the seeds are chosen by.
class TSeedingRule : public TEntity {
 public:
  explicit TSeedingRule(TCollectionBase* collection);

  void Save();
  // Its items are deleted with it.
  void Delete();

  // Adds and saves the default steps (8, 2) to (128, 32); nothing when it has steps.
  void InitDefaultItems();
  // A new step of this rule, saved.
  TSeedingRuleItem* AddSeedingRule(int32_t maxEntries, int32_t numSeeds);

  // The step for a draw of `numEntries` entries, as TDrawFormat::FindItem.
  TSeedingRuleItem* FindItem(int32_t numEntries);

  // Kept in step by the items' setter.
  TItemList<TSeedingRuleItem>& SeedingRuleItems() { return FSeedingRuleItems; }

  QString Name;
  bool IsDefault = false;
  TSeedMethod SeedMethod = smRanking;
  bool SeedPerGroup = true;
  int32_t NumSeedsPerGroup = 1;
  bool SeedPerSection = true;
  int32_t NumSeedsPerSection = 2;

 private:
  TItemList<TSeedingRuleItem> FSeedingRuleItems;
};

class TSeedingRules : public TCollection<TSeedingRule> {
 public:
  using TCollection::TCollection;
};

using TSeedingRuleList = TItemList<TSeedingRule>;
