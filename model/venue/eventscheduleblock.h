#pragma once

#include "foundation/datetime.h"
#include "model/events/eventlist.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/availablecourttime.h"

#include <QString>
#include <memory>

class TCourt;
class TEvent;
class TEventPart;
class TEventPartList;
class TEventSchedule;
class TEventScheduleItem;

// A time block of an event schedule: its events, the parts they are split into and the mats
// those parts occupy.
class TEventScheduleBlock : public TEntity {
 public:
  explicit TEventScheduleBlock(TCollectionBase* collection);
  ~TEventScheduleBlock() override;

  void Save();
  // Deletes its items and parts, leaves its schedule, and its events lose it (each saved).
  void Delete();

  TEventSchedule* EventSchedule() const { return FEventSchedule; }
  // Moves the block between the schedules' Blocks lists.
  void SetEventSchedule(TEventSchedule* value);
  // The events that refer to it (kept in step by the event's setter).
  TEventList& Events() { return FEvents; }
  const TEventList& Events() const { return FEvents; }
  // Kept by the parts' and the items' block setters.
  TItemList<TEventPart>& EventParts() { return FEventParts; }
  TItemList<TEventScheduleItem>& EventScheduleItems() { return FEventScheduleItems; }
  const TItemList<TEventScheduleItem>& EventScheduleItems() const { return FEventScheduleItems; }
  // The free mat periods of the last CalculateAvailableCourtTimes.
  TAvailableCourtTimes& AvailableCourtTimes() { return *FAvailableCourtTimes; }

  // Deletes its items; the parts stay, unplaced.
  void Clear();
  // The start time in the short time format; with the day's date in front.
  QString AsString() const;
  QString AsDateString() const;
  // Minutes of all its events.
  int32_t TotalDuration() const;
  // Results over matches of its events' draws; 0 without matches.
  double Progress() const;

  // Splits the events into parts by MaxDuration and places every group of parts on the
  // earliest free mats (neighbours in the tournament's court order for a split event).
  void MakeSchedule();
  // The free periods of the mats in this block's schedule, from the block's start to 23:45.
  void CalculateAvailableCourtTimes(const TItemList<TCourt>& mats);
  // Places the parts (all of one event and length) side by side at the earliest common start.
  void PlaceEventParts(const TItemList<TEventPart>& parts);

  TDateTime StartTime = 0;
  int32_t MaxDuration = 0;  // minutes; set by the schedule generator, never stored
  TDateTime WeighStart = 0;
  TDateTime WeighFinish = 0;

 private:
  TEventSchedule* FEventSchedule = nullptr;
  TEventList FEvents;
  TItemList<TEventPart> FEventParts;
  TItemList<TEventScheduleItem> FEventScheduleItems;
  std::unique_ptr<TAvailableCourtTimes> FAvailableCourtTimes;
};

class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
 public:
  using TCollection::TCollection;
  // By the schedule's day, then the start time (exchange sort within the collection).
  void Sort();
};

class TEventScheduleBlockList : public TItemList<TEventScheduleBlock> {
 public:
  // As TEventScheduleBlocks::Sort.
  void Sort();
};
