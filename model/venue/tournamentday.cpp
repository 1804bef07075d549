#include "model/venue/tournamentday.h"

#include "foundation/displayformat.h"
#include "model/kernel/entitystore.h"
#include "model/matches/match.h"
#include "model/venue/eventschedule.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentschedule.h"
#include "model/vocabulary/availabilitybits.h"

#include <QPoint>
#include <algorithm>

namespace {
template <class Collection>
auto ItemsOfDay(const Collection& collection, const TTournamentDay* day) {
  std::vector<decltype(*collection.begin())> items;
  for (auto* item : collection)
    if (item->TournamentDay == day)
      items.push_back(item);
  return items;
}
}  // namespace

TTournamentDay::TTournamentDay(TCollectionBase* collection)
    : TEntity(collection, 0),
      FTournamentTimes(std::make_unique<TTournamentTimes>(collection ? collection->Owner() : nullptr)) {}

void TTournamentDay::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentDay);
}

void TTournamentDay::Delete() {
  if (TTournament* tournament = Tournament()) {
    // From copies: each delete takes its item out of the collection walked.
    for (TOrderOfPlay* oop : ItemsOfDay(tournament->OrderOfPlays(), this))
      oop->Delete();
    for (TEventSchedule* schedule : ItemsOfDay(tournament->EventSchedules(), this))
      schedule->Delete();
    for (TTournamentSchedule* row : ItemsOfDay(tournament->TournamentSchedules(), this))
      row->Delete();
  }
  while (!FTournamentTimes->IsEmpty())
    FTournamentTimes->Items(0)->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentDay);
}

bool TTournamentDay::CanDelete() const {
  if (const TTournament* tournament = Tournament()) {
    const TDateTime date = DateOf(Date);
    for (const TMatch* match : tournament->Matches())
      if (match->PlayTime() != 0 && DateOf(match->PlayTime()) == date)
        return false;
  }
  return true;
}

QString TTournamentDay::AsString() const {
  return FormatDateDisplay(Date);
}

int32_t TTournamentDay::FreeCourts() const {
  int32_t total = 0;
  for (const TTournamenttime* time : *FTournamentTimes)
    total += time->PlanCourtsFree();
  return total;
}

int32_t TTournamentDay::UsedCourts() const {
  const TTournament* tournament = Tournament();
  if (!tournament || tournament->CourtAvailability < 0 || tournament->CourtAvailability > 2)
    return 0;
  int32_t total = 0;
  for (const TTournamenttime* time : *FTournamentTimes)
    total += time->PlanCourtsUsed;
  return total;
}

// ---- TTournamentDays -----------------------------------------------------------------------

TTournamentDay* TTournamentDays::Add() {
  TTournamentDay* day = TCollection::Add();
  SetNrOfTimesPerDay(FNrOfTimesPerDay);
  return day;
}

void TTournamentDays::SetNrOfTimesPerDay(int32_t value) {
  FNrOfTimesPerDay = std::clamp(value, 0, AvailabilityBitCount);
  for (TTournamentDay* day : *this) {
    TTournamentTimes& times = day->TournamentTimes();
    while (times.Count() < FNrOfTimesPerDay)
      times.Add()->TournamentDay = day;
    while (times.Count() > FNrOfTimesPerDay)
      times.Items(times.Count() - 1)->Delete();
  }
}

void TTournamentDays::Sort() {
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (DateOf(Items(i)->Date) > DateOf(Items(j)->Date))
        Exchange(i, j);
}

TTournamentDay* TTournamentDays::ItemByDate(TDateTime date) const {
  const TDateTime day = DateOf(date);
  for (TTournamentDay* item : *this)
    if (DateOf(item->Date) == day)
      return item;
  return nullptr;
}

TTournamenttime* TTournamentDays::TimeByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TTournamentDay* day : *this)
    if (TTournamenttime* time = day->TournamentTimes().ItemByID(id))
      return time;
  return nullptr;
}

// ---- the day x slot grid of the tournament ---------------------------------------------------

QPoint TTournament::DateTimeToXY(TDateTime dateTime) const {
  if (dateTime == 0)
    return QPoint(-1, -1);
  const TTournamentDays& days = TournamentDays();
  const TDateTime date = DateOf(dateTime);
  const TTimeStamp moment = DateTimeToTimeStamp(dateTime);
  for (int32_t y = 0; y < days.Count(); ++y) {
    if (DateOf(days[y]->Date) != date)
      continue;
    if (moment.Time != 0) {
      const TTournamentTimes& times = days[y]->TournamentTimes();
      for (int32_t x = 0; x < times.Count(); ++x)
        if (times[x]->Time != 0 && DateTimeToTimeStamp(times[x]->Time).Time == moment.Time)
          return QPoint(x, y);
    }
    return QPoint(-1, y);
  }
  return QPoint(-1, -1);
}
