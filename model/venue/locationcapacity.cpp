#include "model/venue/locationcapacity.h"

#include "model/kernel/movingsetter.h"
#include "model/venue/location.h"
#include "model/venue/tournamenttime.h"

TLocationCapacity::TLocationCapacity(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLocationCapacity::Save() {}

void TLocationCapacity::Delete() {
  SetTournamentTime(nullptr);
  SetLocation(nullptr);
}

void TLocationCapacity::SetTournamentTime(TTournamenttime* value) {
  MoveReference(
      this, FTournamentTime, value,
      [](TTournamenttime * time) -> auto& { return time->LocationCapacityList(); });
}

void TLocationCapacity::SetLocation(TLocation* value) {
  MoveReference(
      this, FLocation, value, [](TLocation * location) -> auto& { return location->LocationCapacityList(); });
}

int32_t TLocationCapacity::PlanCourtsAvailable() const {
  return FTournamentTime && !FTournamentTime->IsEmpty() ? FPlanCourtsAvailable : 0;
}

int32_t TLocationCapacityList::TotalCapacity() const {
  int32_t total = 0;
  for (const TLocationCapacity* capacity : *this)
    if (capacity->TournamentTime() && !capacity->TournamentTime()->IsEmpty())
      total += capacity->NumCourts;
  return total;
}

TLocationCapacity* TLocationCapacityList::ItemByLocation(const TLocation* location) const {
  if (!location)
    return nullptr;
  for (TLocationCapacity* capacity : *this)
    if (capacity->Location() == location)
      return capacity;
  return nullptr;
}
