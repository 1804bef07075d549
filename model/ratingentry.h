#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's rating.
class TRatingEntry : public TEntity {
 public:
  explicit TRatingEntry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TRatingEntries : public TCollection<TRatingEntry> {
 public:
  using TCollection::TCollection;
};

using TRatingEntryList = TItemList<TRatingEntry>;
