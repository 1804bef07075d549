#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// The schedule of events on a day.
class TEventSchedule : public TEntity {
 public:
  explicit TEventSchedule(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventSchedules : public TCollection<TEventSchedule> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleList = TItemList<TEventSchedule>;
