#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TEvent;
class TEventPart;
class TEventSchedule;
class TEventScheduleItem;

// A time block of an event schedule: its events, the parts they are split into and the mats
// those parts occupy.
class TEventScheduleBlock : public TEntity {
 public:
  explicit TEventScheduleBlock(TCollectionBase* collection);

  void Save();
  // Deletes its items and parts, leaves its schedule, and its events lose it (each saved).
  void Delete();

  TEventSchedule* EventSchedule() const { return FEventSchedule; }
  // Moves the block between the schedules' Blocks lists.
  void SetEventSchedule(TEventSchedule* value);
  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }
  // Kept by the parts' and the items' block setters.
  TItemList<TEventPart>& EventParts() { return FEventParts; }
  TItemList<TEventScheduleItem>& EventScheduleItems() { return FEventScheduleItems; }

  TDateTime StartTime = 0;
  int32_t MaxDuration = 0;  // minutes; set by the schedule generator, never stored
  TDateTime WeighStart = 0;
  TDateTime WeighFinish = 0;

 private:
  TEventSchedule* FEventSchedule = nullptr;
  TItemList<TEvent> FEvents;
  TItemList<TEventPart> FEventParts;
  TItemList<TEventScheduleItem> FEventScheduleItems;
};

class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleBlockList = TItemList<TEventScheduleBlock>;
