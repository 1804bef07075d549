#pragma once

#include "foundation/currency.h"
#include "model/collection.h"
#include "model/itemlist.h"

class TEvent;

// Prize money of an event for a range of finishing positions.
class TEventPrizeMoney : public TEntity {
 public:
  explicit TEventPrizeMoney(TCollectionBase* collection);

  void Save();
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Moves the item between the events' EventPrizeMoneys lists.
  void SetEvent(TEvent* value);

  int32_t Position1 = 0;
  int32_t Position2 = 0;  // 0 or Position1: one position
  Currency Amount;

 private:
  TEvent* FEvent = nullptr;
};

class TEventPrizeMoneys : public TCollection<TEventPrizeMoney> {
 public:
  using TCollection::TCollection;
};

using TEventPrizeMoneyList = TItemList<TEventPrizeMoney>;
