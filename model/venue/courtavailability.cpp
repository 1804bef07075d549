#include "model/venue/courtavailability.h"

#include "model/kernel/tournament.h"

#include "foundation/clock.h"
#include "model/events/draw.h"
#include "model/kernel/modelcontext.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/locationcapacity.h"
#include "model/venue/orderofplaytexts.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/availabilitybits.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int32_t Unlimited = 999999;

int32_t MillisecondOfDay(TDateTime value) {
  return DateTimeToTimeStamp(value).Time;
}

int32_t MinuteOfDay(TDateTime value) {
  return MillisecondOfDay(value) / 60000;
}

// Counts one planned match in its slot: the court it takes (none when there is none), the
// slot's counters and the capacity of `capacityLocation` in the slot.
class TSlotCounter {
 public:
  TSlotCounter(TTournament& tournament, const TCourtList& planCourts)
      : FTournament(tournament), FPlanCourts(planCourts) {}

  void Count(TTournamenttime* slot, TCourt* court, TLocation* capacityLocation, bool missingIsPlanned) {
    if (court)
      slot->UsedCourts().Add(court);
    ++slot->TotalCourtsUsed;
    if (court ? FPlanCourts.Contains(court) : missingIsPlanned)
      ++slot->PlanCourtsUsed;
    // Looked up, never created: a location without capacity in the slot is reported.
    TLocationCapacity* capacity = slot->LocationCapacityList().ItemByLocation(capacityLocation);
    if (!capacity) {
      FTournament.Context().Notifier().ShowMessage(LoadStr(str::orderofplay::LocationCapacityNotFound));
      return;
    }
    if (court)
      capacity->UsedCourts().Add(court);
    ++capacity->PlanCourtsUsed;
  }

 private:
  TTournament& FTournament;
  const TCourtList& FPlanCourts;
};

// The first court of the list the slot does not use yet, else the list's first; none for none.
template <class Courts>
TCourt* FreeCourt(const Courts& courts, TTournamenttime* slot) {
  TCourt* first = nullptr;
  for (TCourt* court : courts) {
    if (!first)
      first = court;
    if (!slot->UsedCourts().Contains(court))
      return court;
  }
  return first;
}

void SetCapacities(TTournament& tournament, TTournamenttime* slot, int32_t numCourts) {
  for (TLocation* location : tournament.Locations())
    slot->SetLocationCapacity(location, numCourts);
}
}  // namespace

namespace {
void ResetSlot(TTournamenttime* slot) {
  slot->UsedCourts().Clear();
  slot->CourtsOfSameRound = 0;
  slot->SetTotalCourtsAvailable(0);
  slot->TotalCourtsUsed = 0;
  slot->ResetPlanCourts();
}

// The courts of slot n of day d by the availability mode; in mode 1 from the courts' plan bits,
// which the caller has rebuilt.
void SetSlotCapacity(TTournament& tournament, const TCourtList& planCourts, TLocation* location, int32_t d,
                     int32_t n, TTournamenttime* slot) {
  switch (tournament.CourtAvailability) {
    case 2:
      slot->SetTotalCourtsAvailable(Unlimited);
      slot->SetPlanCourtsAvailable(Unlimited);
      SetCapacities(tournament, slot, Unlimited);
      break;
    case 0: {
      const int32_t capacity = slot->GetLocationCapacity(location);
      slot->SetTotalCourtsAvailable(capacity);
      slot->SetPlanCourtsAvailable(capacity);
      break;
    }
    case 1:
      for (TLocationCapacity* capacity : slot->LocationCapacityList())
        capacity->NumCourts = 0;
      for (TCourt* court : tournament.Courts()) {
        const bool blocked = d < static_cast<int32_t>(court->PlanAvailability.size()) &&
                             InAvailabilityBits(court->PlanAvailability[d], n);
        if (blocked)
          continue;
        slot->SetTotalCourtsAvailable(slot->TotalCourtsAvailable() + 1);
        if (planCourts.Contains(court))
          slot->SetPlanCourtsAvailable(slot->PlanCourtsAvailable() + 1);
        // A court without a location adds to no location's capacity.
        if (court->Location())
          if (TLocationCapacity* capacity = slot->FindLocationCapacity(court->Location()))
            ++capacity->NumCourts;
      }
      break;
    default:
      break;
  }
}

// Counts the planned matches still to be played in their slots (only in `only` when given),
// grouped by what places them, in precedence order; within a group in the order given.
template <class Matches>
void CountPlannedMatches(TTournament& tournament, const TCourtList& planCourts, const Matches& matches,
                         const TTournamenttime* only) {
  enum { byCourt, byLocation, byDrawCourt, byDrawLocation, byNothing, groupCount };
  std::array<std::vector<std::pair<TMatch*, TTournamenttime*>>, groupCount> groups;
  for (TMatch* match : matches) {
    if (match->Completed() || match->PlayTime() == 0 || !match->IsMatch())
      continue;
    TTournamenttime* slot = DateTimeToTournamentTime(tournament, match->PlayTime());
    if (!slot || (only && slot != only))
      continue;
    const TDraw* draw = match->Draw();
    if (match->Court())
      groups[byCourt].emplace_back(match, slot);
    else if (match->Location())
      groups[byLocation].emplace_back(match, slot);
    else if (draw && draw->Court())
      groups[byDrawCourt].emplace_back(match, slot);
    else if (draw && draw->Location())
      groups[byDrawLocation].emplace_back(match, slot);
    else
      groups[byNothing].emplace_back(match, slot);
  }

  TSlotCounter counter(tournament, planCourts);
  for (int group = 0; group < groupCount; ++group)
    for (const auto& [match, slot] : groups[group]) {
      switch (group) {
        case byCourt:
        case byDrawCourt: {
          TCourt* court = group == byCourt ? match->Court() : match->Draw()->Court();
          counter.Count(slot, court, court->Location(), false);
          break;
        }
        case byLocation:
        case byDrawLocation: {
          TLocation* place = group == byLocation ? match->Location() : match->Draw()->Location();
          counter.Count(slot, FreeCourt(place->Courts(), slot), place, false);
          break;
        }
        default: {
          TCourt* court = FreeCourt(tournament.Courts(), slot);
          counter.Count(slot, court, court ? court->Location() : match->CalcLocation(), true);
          break;
        }
      }
    }
}
}  // namespace

void CalculateCourtAvailability(TTournament& tournament, const TCourtList& planCourts, TLocation* location) {
  TTournamentDays& days = tournament.TournamentDays();
  for (TTournamentDay* day : days)
    for (TTournamenttime* slot : day->TournamentTimes())
      ResetSlot(slot);
  if (tournament.CourtAvailability == 1)
    for (TCourt* court : tournament.Courts())
      court->SetConvertedBits();
  for (int32_t d = 0; d < days.Count(); ++d) {
    TTournamentTimes& times = days[d]->TournamentTimes();
    for (int32_t n = 0; n < times.Count(); ++n)
      SetSlotCapacity(tournament, planCourts, location, d, n, times[n]);
  }
  CountPlannedMatches(tournament, planCourts, tournament.Matches(), nullptr);
}

void RecountSlotCourts(TTournament& tournament, const TCourtList& planCourts, TLocation* location,
                       const QPoint& cell, const std::vector<TMatch*>& matches) {
  TTournamentDays& days = tournament.TournamentDays();
  if (cell.y() < 0 || cell.y() >= days.Count() || cell.x() < 0 ||
      cell.x() >= days[cell.y()]->TournamentTimes().Count())
    return;
  TTournamenttime* slot = days[cell.y()]->TournamentTimes()[cell.x()];
  ResetSlot(slot);
  SetSlotCapacity(tournament, planCourts, location, cell.y(), cell.x(), slot);
  CountPlannedMatches(tournament, planCourts, matches, slot);
}

// ---- date-times and the grid ---------------------------------------------------------------------

TTournamenttime* DateTimeToTournamentTime(const TTournament& tournament, TDateTime dateTime) {
  if (dateTime == 0)
    return nullptr;
  const TDateTime date = DateOf(dateTime);
  const int32_t moment = MillisecondOfDay(dateTime);
  for (TTournamentDay* day : tournament.TournamentDays()) {
    if (DateOf(day->Date) != date)
      continue;
    for (TTournamenttime* slot : day->TournamentTimes())
      if (!slot->IsEmpty() && MillisecondOfDay(slot->Time) == moment)
        return slot;
  }
  return nullptr;
}

QPoint DateTimeToNotBeforeXY(const TTournament& tournament, TDateTime dateTime) {
  QPoint cell(-1, -1);
  if (dateTime == 0)
    return cell;
  const TTournamentDays& days = tournament.TournamentDays();
  const TDateTime date = DateOf(dateTime);
  const int32_t moment = MillisecondOfDay(dateTime);
  for (int32_t y = 0; y < days.Count(); ++y) {
    if (DateOf(days[y]->Date) != date)
      continue;
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = 0; x < times.Count(); ++x)
      if (!times[x]->IsEmpty() && MillisecondOfDay(times[x]->Time) <= moment)
        cell = QPoint(x, y);
    if (cell.x() < 0 && y > 0)
      cell = QPoint(days[y - 1]->TournamentTimes().Count() - 1, y - 1);
    return cell;
  }
  return cell;
}

QPoint DateTimeToNotAfterXY(const TTournament& tournament, TDateTime dateTime) {
  QPoint cell(-1, -1);
  if (dateTime == 0)
    return cell;
  const TTournamentDays& days = tournament.TournamentDays();
  const TDateTime date = DateOf(dateTime);
  const int32_t minute = MinuteOfDay(dateTime);
  for (int32_t y = 0; y < days.Count(); ++y) {
    if (DateOf(days[y]->Date) != date)
      continue;
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = times.Count() - 1; x >= 0; --x)
      if (!times[x]->IsEmpty() && MinuteOfDay(times[x]->Time) >= minute)
        cell = QPoint(x, y);
    if (cell.x() < 0 && y < days.Count() - 1)
      cell = QPoint(0, y + 1);
    return cell;
  }
  return cell;
}

// ---- the playing days ------------------------------------------------------------------------------

int32_t DaysPastLastDay(const TTournament& tournament) {
  const TTournamentDays& days = tournament.TournamentDays();
  if (days.IsEmpty())
    return 0;
  const TDateTime now = tournament.Context().Clock().Now();
  const TDateTime last = DateOf(days[days.Count() - 1]->Date);
  if (now <= last)
    return 0;
  // Whole days, a difference short of a day by under a millisecond counting as one.
  return static_cast<int32_t>(std::floor(now - last + 0.5 / MSecsPerDay));
}

bool IsPlaying(const TTournament& tournament) {
  const TTournamentDays& days = tournament.TournamentDays();
  if (days.IsEmpty())
    return false;
  const TDateTime today = tournament.Context().Clock().Today();
  return DateOf(days[0]->Date) <= today && DateOf(days[days.Count() - 1]->Date) >= today;
}

void InitIsPlaying(TTournament& tournament) {
  for (TPlayers* players : {&tournament.Players(), &tournament.Teams()})
    for (TPlayer* player : *players)
      player->IsPlaying = false;
  const auto mark = [](TPlayer* player) {
    if (player)
      player->IsPlaying = true;
  };
  for (TCourt* court : tournament.Courts()) {
    if (const TMatch* match = court->Match())
      for (const TEntry* entry : {match->Entry1(), match->Entry2()})
        if (entry) {
          mark(entry->Player1());
          mark(entry->Player2());
        }
    if (const TSubMatch* rubber = court->SubMatch())
      for (int32_t slot = 0; slot < 6; ++slot)
        mark(rubber->PlayerSlot(slot));
  }
}
