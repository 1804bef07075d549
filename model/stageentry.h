#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// An entry's place in a stage.
class TStageEntry : public TEntity {
 public:
  explicit TStageEntry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TStageEntries : public TCollection<TStageEntry> {
 public:
  using TCollection::TCollection;
};

using TStageEntryList = TItemList<TStageEntry>;
