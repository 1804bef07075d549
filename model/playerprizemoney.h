#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// Prize money paid to a player.
class TPlayerPrizeMoney : public TEntity {
 public:
  explicit TPlayerPrizeMoney(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerPrizeMoneys : public TCollection<TPlayerPrizeMoney> {
 public:
  using TCollection::TCollection;
};

using TPlayerPrizeMoneyList = TItemList<TPlayerPrizeMoney>;
