#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TEvent;

// A block of an event schedule.
class TEventScheduleBlock : public TEntity {
 public:
  explicit TEventScheduleBlock(TCollectionBase* collection);

  void Save();
  void Delete();

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }

 private:
  TItemList<TEvent> FEvents;
};

class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleBlockList = TItemList<TEventScheduleBlock>;
