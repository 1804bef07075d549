#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// Prize money of an event by place.
class TEventPrizeMoney : public TEntity {
 public:
  explicit TEventPrizeMoney(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventPrizeMoneys : public TCollection<TEventPrizeMoney> {
 public:
  using TCollection::TCollection;
};

using TEventPrizeMoneyList = TItemList<TEventPrizeMoney>;
