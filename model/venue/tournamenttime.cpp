#include "model/venue/tournamenttime.h"

#include "foundation/displayformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

TTournamenttime::TTournamenttime(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamenttime::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentTime);
}

void TTournamenttime::Delete() {
  while (!FLocationCapacityList.IsEmpty())
    FLocationCapacityList.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentTime);
}

QString TTournamenttime::AsString() const {
  return IsEmpty() ? QString() : FormatTimeDisplay(Time);
}

TDateTime TTournamenttime::DateTime() const {
  return ComposeDateTime(TournamentDay ? DateOf(TournamentDay->Date) : 0, TimeOf(Time));
}

TLocationCapacity* TTournamenttime::FindLocationCapacity(TLocation* location) {
  for (TLocationCapacity* capacity : FLocationCapacityList)
    if (capacity->Location() == location)
      return capacity;
  TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  TLocationCapacity* capacity = tournament->LocationCapacities().Add();
  capacity->SetTournamentTime(this);
  capacity->SetLocation(location);
  return capacity;
}

void TTournamenttime::SetLocationCapacity(TLocation* location, int32_t numCourts) {
  if (!location)
    return;
  TLocationCapacity* capacity = FLocationCapacityList.ItemByLocation(location);
  if (!capacity) {
    capacity = FindLocationCapacity(location);
    if (!capacity)
      return;
    capacity->Updated = true;
  }
  if (capacity->NumCourts == numCourts) {
    capacity->Updated = false;
  } else {
    capacity->NumCourts = numCourts;
    capacity->Updated = true;
  }
}

int32_t TTournamenttime::GetLocationCapacity(const TLocation* location) const {
  int32_t total = 0;
  for (const TLocationCapacity* capacity : FLocationCapacityList) {
    if (location) {
      if (capacity->Location() == location)
        return capacity->NumCourts;
    } else if (capacity->Location()) {
      total += capacity->NumCourts;
    }
  }
  return total;
}

int32_t TTournamenttime::LocationPlanCourtsFree(TLocation* location) {
  const TLocationCapacity* capacity = FindLocationCapacity(location);
  return capacity ? capacity->PlanCourtsFree() : 0;
}

void TTournamenttime::ResetPlanCourts() {
  FPlanCourtsAvailable = 0;
  PlanCourtsUsed = 0;
  for (TLocationCapacity* capacity : FLocationCapacityList) {
    capacity->SetPlanCourtsAvailable(capacity->NumCourts);
    capacity->PlanCourtsUsed = 0;
    capacity->UsedCourts().Clear();
  }
}

void TTournamentTimes::Sort() {
  // Empty slots count as later than every time.
  auto greater = [](const TTournamenttime* a, const TTournamenttime* b) {
    if (a->IsEmpty() || b->IsEmpty())
      return a->IsEmpty() && !b->IsEmpty();
    const TTimeStamp x = DateTimeToTimeStamp(a->Time), y = DateTimeToTimeStamp(b->Time);
    return x.Date != y.Date ? x.Date > y.Date : x.Time > y.Time;
  };
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (greater(Items(i), Items(j)))
        Exchange(i, j);
}
