#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A replacement of a player in a draw.
class TReplacement : public TEntity {
 public:
  explicit TReplacement(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TReplacements : public TCollection<TReplacement> {
 public:
  using TCollection::TCollection;
};

using TReplacementList = TItemList<TReplacement>;
