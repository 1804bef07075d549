#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A playing level, strongest first.
class TPlayerLevel : public TEntity {
 public:
  explicit TPlayerLevel(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerLevels : public TCollection<TPlayerLevel> {
 public:
  using TCollection::TCollection;
};

using TPlayerLevelList = TItemList<TPlayerLevel>;
