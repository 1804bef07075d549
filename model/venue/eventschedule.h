#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TTournamentDay;
class TEventScheduleBlock;

// The schedule of events on a day, in time blocks.
class TEventSchedule : public TEntity {
 public:
  explicit TEventSchedule(TCollectionBase* collection);

  void Save();
  // Deletes its blocks first.
  void Delete();

  // Kept by the blocks' schedule setter.
  TItemList<TEventScheduleBlock>& Blocks() { return FBlocks; }

  TTournamentDay* TournamentDay = nullptr;
  int32_t NumCourts = 0;  // mats for the events that have no location

 private:
  TItemList<TEventScheduleBlock> FBlocks;
};

class TEventSchedules : public TCollection<TEventSchedule> {
 public:
  using TCollection::TCollection;
};

using TEventScheduleList = TItemList<TEventSchedule>;
