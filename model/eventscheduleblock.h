#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A block of an event schedule.
class TEventScheduleBlock : public TEntity {
 public:
  explicit TEventScheduleBlock(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleBlockList = TItemList<TEventScheduleBlock>;
