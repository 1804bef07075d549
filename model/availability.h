#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// An availability record of a player, court or event for a day.
class TAvailability : public TEntity {
 public:
  explicit TAvailability(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TAvailabilities : public TCollection<TAvailability> {
 public:
  using TCollection::TCollection;
};

using TAvailabilityList = TItemList<TAvailability>;
