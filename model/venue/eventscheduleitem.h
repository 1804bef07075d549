#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// A time of an event schedule block.
class TEventScheduleItem : public TEntity {
 public:
  explicit TEventScheduleItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventScheduleItems : public TCollection<TEventScheduleItem> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleItemList = TItemList<TEventScheduleItem>;
