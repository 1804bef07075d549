#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A withdrawal or retirement of a player.
class TWithDrawal : public TEntity {
 public:
  explicit TWithDrawal(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TWithdrawals : public TCollection<TWithDrawal> {
 public:
  using TCollection::TCollection;
};

using TWithDrawalList = TItemList<TWithDrawal>;
