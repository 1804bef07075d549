#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// Courts a location offers in a time slot; stored with the location.
class TLocationCapacity : public TEntity {
 public:
  explicit TLocationCapacity(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TLocationCapacities : public TCollection<TLocationCapacity> {
 public:
  using TCollection::TCollection;
};

using TLocationCapacityList = TItemList<TLocationCapacity>;
