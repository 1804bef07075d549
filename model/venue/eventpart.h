#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TEvent;
class TEventScheduleBlock;
class TEventScheduleItem;

// Part PartNr of TotalParts of an event, played in a block on one mat (none while unplaced).
class TEventPart : public TEntity {
 public:
  explicit TEventPart(TCollectionBase* collection);

  void Save();
  // Leaves its event, item and block first.
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Each moves the part between the owners' EventParts lists.
  void SetEvent(TEvent* value);
  TEventScheduleBlock* Block() const { return FBlock; }
  void SetBlock(TEventScheduleBlock* value);
  TEventScheduleItem* EventScheduleItem() const { return FEventScheduleItem; }
  void SetEventScheduleItem(TEventScheduleItem* value);

  int32_t PartNr = 0;
  int32_t TotalParts = 0;
  int32_t Duration = 0;        // planned minutes
  int32_t ActualDuration = 0;  // minutes

 private:
  TEvent* FEvent = nullptr;
  TEventScheduleBlock* FBlock = nullptr;
  TEventScheduleItem* FEventScheduleItem = nullptr;
};

class TEventParts : public TCollection<TEventPart> {
 public:
  using TCollection::TCollection;
  // By the event's duration (longest first), the event's id, then PartNr (exchange sort).
  void Sort();
};

class TEventPartList : public TItemList<TEventPart> {
 public:
  // By location id (highest first), duration (longest first), ages, gender, event id and
  // PartNr (exchange sort).
  void Sort();
  int32_t TotalActualDuration() const;
};
