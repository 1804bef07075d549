#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/court.h"

class TLocation;
class TTournamenttime;

// The courts one location opens in one time slot, with the planning counters of the slot
// for that location. Written together with the time slots, never one by one.
class TLocationCapacity : public TEntity {
 public:
  explicit TLocationCapacity(TCollectionBase* collection);

  // Does nothing: the slots are written with their capacities.
  void Save();
  // Only unlinks the entry from its slot and location; it stays in the collection.
  void Delete();

  TTournamenttime* TournamentTime() const { return FTournamentTime; }
  // Both move the entry between the LocationCapacityList of the old and the new target.
  void SetTournamentTime(TTournamenttime* value);
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value);

  TCourtList& UsedCourts() { return FUsedCourts; }
  // 0 while the slot is empty (or there is none), whatever was stored.
  int32_t PlanCourtsAvailable() const;
  void SetPlanCourtsAvailable(int32_t value) { FPlanCourtsAvailable = value; }
  // May be negative.
  int32_t PlanCourtsFree() const { return PlanCourtsAvailable() - PlanCourtsUsed; }

  int32_t NumCourts = 0;
  bool Updated = false;
  int32_t PlanCourtsUsed = 0;

 private:
  TTournamenttime* FTournamentTime = nullptr;
  TLocation* FLocation = nullptr;
  TCourtList FUsedCourts;
  int32_t FPlanCourtsAvailable = 0;
};

class TLocationCapacities : public TCollection<TLocationCapacity> {
 public:
  using TCollection::TCollection;
  void Sort() {}  // the collection keeps no order
};

class TLocationCapacityList : public TItemList<TLocationCapacity> {
 public:
  // NumCourts over the entries whose slot is not empty.
  int32_t TotalCapacity() const;
  // None for no location.
  TLocationCapacity* ItemByLocation(const TLocation* location) const;
};
