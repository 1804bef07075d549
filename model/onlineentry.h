#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// An entry received from the online platform.
class TOnlineEntry : public TEntity {
 public:
  explicit TOnlineEntry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TOnlineEntries : public TCollection<TOnlineEntry> {
 public:
  using TCollection::TCollection;
};

using TOnlineEntryList = TItemList<TOnlineEntry>;
