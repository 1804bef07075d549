#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/vocabulary/availabilitybits.h"

#include <QString>

class TTournamentDay;

// Kinds of object an availability record belongs to.
enum : int32_t { aoPlayer = 1, aoCourt = 3, aoEvent = 4, aoLocation = 5 };

// One object's unavailable quarter hours on one date. A set bit blocks the quarter hour
// k x 15 minutes after midnight; no record, or no set bit, means fully available.
class TAvailability : public TEntity {
 public:
  explicit TAvailability(TCollectionBase* collection);

  void Save();
  // Leaves the object's list alone: the caller takes the entry off right after.
  void Delete();

  // Adds the record to the Availability list of the object its type and id name; nothing
  // when the object is not found or the type is unknown.
  void LinkToObject();
  // 96 characters, "1" for a set quarter hour.
  QString AsBitString() const;
  // The blocked periods as "start-end " ranges; 24:00 reads 23:59.
  QString AsString() const;
  // Recomputes ConvertedBits for the time slots of the record's tournament day; with
  // matchDuration, the slots whose match would run into a blocked period are blocked too.
  void SetConvertedBits(bool matchDuration);

  int32_t ObjectType = 0;
  int32_t ObjectID = 0;
  TDateTime Date = 0;
  TAvailabilityBits AvailabilityBits{};
  TAvailabilityBits ConvertedBits{};  // a cache; never stored
};

// The slots of `day` (positions in its TournamentTimes, at most 96) that the blocked quarter
// hours touch by a tenth or more; with matchDuration also the earlier slots that start less
// than scheduleMatchDuration minutes before a blocked period begins.
TAvailabilityBits ConvertAvailabilityBits(const TTournamentDay* day, const TAvailabilityBits& quarterHours,
                                          bool matchDuration, int32_t scheduleMatchDuration);

class TAvailabilities : public TCollection<TAvailability> {
 public:
  using TCollection::TCollection;
};

class TAvailabilityList : public TItemList<TAvailability> {
 public:
  // The first record of the date of `date`, the time ignored.
  TAvailability* ItemByDate(TDateTime date) const;
  // By date, to the millisecond (exchange sort).
  void Sort();
  // Runs of consecutive dates as "first - last" lines, each ended by a carriage return.
  QString DaysAsString();
};
