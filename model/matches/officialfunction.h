#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// A function an official can hold.
class TOfficialfunction : public TEntity {
 public:
  explicit TOfficialfunction(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TOfficialFunctions : public TCollection<TOfficialfunction> {
 public:
  using TCollection::TCollection;
};

using TOfficialfunctionList = TItemList<TOfficialfunction>;
