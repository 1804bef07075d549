#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/court.h"
#include "model/venue/locationcapacity.h"

#include <QString>

class TLocation;
class TTournamentDay;

// A start time of a tournament day (a time slot) with the planning counters of that slot.
// Time 0 marks an empty slot.
class TTournamenttime : public TEntity {
 public:
  explicit TTournamenttime(TCollectionBase* collection);

  void Save();
  // Capacity entries of the slot are unlinked first: none may keep the freed slot.
  void Delete();

  // Empty for an empty slot.
  QString AsString() const;
  // The day's date with the slot's time of day.
  TDateTime DateTime() const;
  bool IsEmpty() const { return Time == 0; }

  TLocationCapacityList& LocationCapacityList() { return FLocationCapacityList; }
  TCourtList& UsedCourts() { return FUsedCourts; }

  // The slot's entry of the location, created and linked when missing (also for none).
  TLocationCapacity* FindLocationCapacity(TLocation* location);
  // Nothing for none. Updated tells whether the number changed.
  void SetLocationCapacity(TLocation* location, int32_t numCourts);
  // For none: the sum over the entries that have a location.
  int32_t GetLocationCapacity(const TLocation* location) const;

  int32_t PlanCourtsAvailable() const { return IsEmpty() ? 0 : FPlanCourtsAvailable; }
  void SetPlanCourtsAvailable(int32_t value) { FPlanCourtsAvailable = value; }
  int32_t TotalCourtsAvailable() const { return IsEmpty() ? 0 : FTotalCourtsAvailable; }
  void SetTotalCourtsAvailable(int32_t value) { FTotalCourtsAvailable = value; }
  // These may be negative.
  int32_t TotalCourtsFree() const { return TotalCourtsAvailable() - TotalCourtsUsed; }
  int32_t PlanCourtsFree() const { return PlanCourtsAvailable() - PlanCourtsUsed; }
  int32_t LocationPlanCourtsFree(TLocation* location);
  // Clears the plan counters and resets every capacity entry to its number of courts.
  void ResetPlanCourts();

  TDateTime Time = 0;
  TTournamentDay* TournamentDay = nullptr;
  int32_t AvailableCourts = 0;
  int32_t CourtsOfSameRound = 0;
  int32_t PlanCourtsUsed = 0;
  int32_t TotalCourtsUsed = 0;
  bool Updated = false;
  TDateTime NominationEnd = 0;
  TDateTime NominationStart = 0;

 private:
  TLocationCapacityList FLocationCapacityList;
  TCourtList FUsedCourts;
  int32_t FPlanCourtsAvailable = 0;
  int32_t FTotalCourtsAvailable = 0;
};

class TTournamentTimes : public TCollection<TTournamenttime> {
 public:
  using TCollection::TCollection;
  // By time to the millisecond; empty slots last (exchange sort within the collection).
  void Sort();
};

using TTournamenttimeList = TItemList<TTournamenttime>;
using TTournamentTimeList = TTournamenttimeList;
