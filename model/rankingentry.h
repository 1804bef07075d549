#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's ranking in a category.
class TRankingEntry : public TEntity {
 public:
  explicit TRankingEntry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TRankingEntries : public TCollection<TRankingEntry> {
 public:
  using TCollection::TCollection;
};

using TRankingEntryList = TItemList<TRankingEntry>;
