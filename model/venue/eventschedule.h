#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/eventscheduleblock.h"

class TCourt;
class TTournamentDay;

// The schedule of events on a day, in time blocks.
class TEventSchedule : public TEntity {
 public:
  explicit TEventSchedule(TCollectionBase* collection);

  void Save();
  // Deletes its blocks first.
  void Delete();

  // Kept by the blocks' schedule setter.
  TEventScheduleBlockList& Blocks() { return FBlocks; }
  const TEventScheduleBlockList& Blocks() const { return FBlocks; }

  // Clears every block: their items go, their parts stay unplaced.
  void Clear();
  // Some item of some block holds a part.
  bool IsUsed() const;
  // 09:00 without blocks, else the earliest block start, at most 23:45.
  TDateTime StartTime() const;
  TDateTime EndTime() const;
  bool CourtIsUsed(const TCourt*) const { return false; }
  void RemoveCourt(TCourt*) {}

  TTournamentDay* TournamentDay = nullptr;
  int32_t NumCourts = 0;  // mats for the events that have no location

 private:
  TEventScheduleBlockList FBlocks;
};

class TEventSchedules : public TCollection<TEventSchedule> {
 public:
  using TCollection::TCollection;
  // The first schedule of that day; none for none.
  TEventSchedule* ItemByDay(const TTournamentDay* day) const;
  void Sort() {}  // the schedules keep the order they were read in
};

using TEventScheduleList = TItemList<TEventSchedule>;
