#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's level.
class TPlayerLevelEntry : public TEntity {
 public:
  explicit TPlayerLevelEntry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerLevelEntries : public TCollection<TPlayerLevelEntry> {
 public:
  using TCollection::TCollection;
};

using TPlayerLevelEntryList = TItemList<TPlayerLevelEntry>;
