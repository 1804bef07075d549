#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;

// "5/8" for a range, "3" for one position, empty without a position.
QString PrizePositionText(int32_t position1, int32_t position2);

// Prize money of an event for a range of finishing positions.
class TEventPrizeMoney : public TEntity {
 public:
  explicit TEventPrizeMoney(TCollectionBase* collection);

  void Save();
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Moves the item between the events' EventPrizeMoneys lists.
  void SetEvent(TEvent* value);

  QString PositionAsString() const { return PrizePositionText(Position1, Position2); }

  int32_t Position1 = 0;
  int32_t Position2 = 0;  // 0 or Position1: one position
  Currency Amount;        // per player

 private:
  TEvent* FEvent = nullptr;
};

class TEventPrizeMoneys : public TCollection<TEventPrizeMoney> {
 public:
  using TCollection::TCollection;
};

class TEventPrizeMoneyList : public TItemList<TEventPrizeMoney> {
 public:
  // The first row from `first` to `last`; a row without Position2 ends at Position1.
  TEventPrizeMoney* FindPosition(int32_t first, int32_t last) const;
  // By Position1, then Position2.
  void Sort();
};
