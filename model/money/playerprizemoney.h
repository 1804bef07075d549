#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;
class TPlayer;

// Prize money won by a player in an event.
class TPlayerPrizeMoney : public TEntity {
 public:
  explicit TPlayerPrizeMoney(TCollectionBase* collection);

  void Save();
  // Leaves its event and player first.
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Moves the record between the events' PlayerPrizeMoneys lists.
  void SetEvent(TEvent* value);
  TPlayer* Player() const { return FPlayer; }
  // Moves the record between the players' PlayerPrizeMoneys lists.
  void SetPlayer(TPlayer* value);

  QString PositionAsString() const;

  int32_t Position1 = 0;
  int32_t Position2 = 0;
  Currency Amount;

 private:
  TEvent* FEvent = nullptr;
  TPlayer* FPlayer = nullptr;
};

class TPlayerPrizeMoneys : public TCollection<TPlayerPrizeMoney> {
 public:
  using TCollection::TCollection;
};

class TPlayerPrizeMoneyList : public TItemList<TPlayerPrizeMoney> {
 public:
  TPlayerPrizeMoney* FindEvent(const TEvent* event) const;
  // Records without an event count as singles.
  Currency SinglesPrizeMoney() const;
  // Doubles events other than mixed.
  Currency DoublesPrizeMoney() const;
  Currency MixedPrizeMoney() const;
  Currency Total() const;
};
