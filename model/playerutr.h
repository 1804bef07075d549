#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's external universal rating.
class TPlayerUTR : public TEntity {
 public:
  explicit TPlayerUTR(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerUTRs : public TCollection<TPlayerUTR> {
 public:
  using TCollection::TCollection;
};

using TPlayerUTRList = TItemList<TPlayerUTR>;
