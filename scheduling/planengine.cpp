#include "scheduling/planengine.h"

#include "foundation/clock.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/modelcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/courtavailability.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plancapacitycache.h"
#include "scheduling/schedulerules.h"

// ---- properties ------------------------------------------------------------------------------

void TPlanEngine::SetTournament(TTournament* value) {
  FTournament = value;
  FCalendar = value ? TPlanCalendar(*value) : TPlanCalendar();
  const size_t days = static_cast<size_t>(FCalendar.DayCount());
  for (auto* sets : {&PlayerAvailability, &EventAvailability, &CourtAvailability, &MatchAvailability,
                     &NowAvailability, &RestAvailability, &LocationAvailability, &SinglesDoublesAvailability})
    sets->assign(days, TAvailabilityBits{});
  MatchUnknownTime.assign(days, false);
  // A run's engines never use swaps; their search builds the days when it first runs.
  SwapDays.clear();
  if (UseSwapMatches)
    BuildSwapDays();
  UpdatePlanCourts(nullptr, nullptr, nullptr);
}

void TPlanEngine::SetMatch(TMatch* value) {
  FMatch = value;
  BeforeAfterMatches.Clear();
  if (!value) {
    Players.Clear();
    return;
  }
  value->GetMatchesBefore(BeforeAfterMatches);
  value->GetMatchesAfter(BeforeAfterMatches);
  value->GetOtherRoundRobinMatches(BeforeAfterMatches, true);
  value->FindMatchPlayers(Players);
  for (TPlayer* player : Players)
    for (TEntry* entry : player->Entries())
      entry->GetScheduledMatches();
  TDateTime before = 0, after = 0;
  value->FindMatchFirstTime(before);
  value->FindMatchLastTime(after, true);
  SetMatchBefore(before);
  SetMatchAfter(after);
  TDraw* draw = value->Draw();
  SetStartDate(draw ? draw->StartDate : 0);
  SetEndDate(draw ? draw->EndDate : 0);
  SetMatchCurrent(value->PlayTime());
  UpdatePlanCourts(draw ? draw->Location() : nullptr, draw ? draw->Court() : nullptr, nullptr);
}

TTournamenttime* TPlanEngine::TournamentTime() const {
  TTournamentDay* day = TournamentDay();
  if (!day || Selection.x() < 0 || Selection.x() >= day->TournamentTimes().Count())
    return nullptr;
  return day->TournamentTimes()[Selection.x()];
}

TTournamentDay* TPlanEngine::TournamentDay() const {
  if (!FTournament || Selection.y() < 0 || Selection.y() >= FTournament->TournamentDays().Count())
    return nullptr;
  return FTournament->TournamentDays()[Selection.y()];
}

TDateTime TPlanEngine::Time() const {
  const TTournamenttime* slot = TournamentTime();
  return slot ? slot->Time : 0;
}

void TPlanEngine::SetTime(TDateTime value) {
  const int32_t x = FCalendar.SlotAtMinute(Selection.y(), PlanMinuteOfDay(value));
  Selection.setX(value == 0 ? -1 : x);
}

TDateTime TPlanEngine::Day() const {
  const TTournamentDay* day = TournamentDay();
  return day ? day->Date : 0;
}

void TPlanEngine::SetDay(TDateTime value) {
  Selection.setY(value == 0 ? -1 : FCalendar.DayOfNumber(PlanDayNumber(value)));
}

TDateTime TPlanEngine::SelectedTime() const {
  const TTournamentDay* day = TournamentDay();
  if (!day)
    return 0;
  const TTournamenttime* slot = TournamentTime();
  return slot ? slot->DateTime() : DateOf(day->Date);
}

void TPlanEngine::SetMatchCurrent(TDateTime value) {
  FMatchCurrent = value;
  MatchCurrentXY = FCalendar.Cell(value);
}

void TPlanEngine::SetMatchBefore(TDateTime value) {
  FMatchBefore = value;
  MatchBeforeXY = FCalendar.Cell(value);
}

void TPlanEngine::SetMatchAfter(TDateTime value) {
  FMatchAfter = value;
  MatchAfterXY = FCalendar.Cell(value);
}

void TPlanEngine::SetMatchNotBefore(TDateTime value) {
  FMatchNotBefore = value;
  MatchNotBeforeXY = FCalendar.Cell(value);
}

void TPlanEngine::SetStartDate(TDateTime value) {
  FStartDate = value;
  StartDateXY = FTournament ? DateTimeToNotBeforeXY(*FTournament, value) : QPoint(-1, -1);
}

void TPlanEngine::SetEndDate(TDateTime value) {
  FEndDate = value;
  EndDateXY = FTournament ? DateTimeToNotAfterXY(*FTournament, value) : QPoint(-1, -1);
}

void TPlanEngine::SetForcePlanning(bool value) {
  FForcePlanning = value;
  InitAvailability();
}

void TPlanEngine::SetSinglesBeforeDoubles(bool value) {
  FSinglesBeforeDoubles = value;
  SetMatchAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetRestTime(int32_t value) {
  FRestTime = value;
  SetRestAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetMaxMatchesPerDay(int32_t value) {
  FMaxMatchesPerDay = value;
  SetRestAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetMaxMatchesPerEvent(int32_t value) {
  FMaxMatchesPerEvent = value;
  SetRestAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetEventMaxMatchesPeriod(int32_t value) {
  FEventMaxMatchesPeriod = value;
  SetRestAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetMaxSinglesPerDay(int32_t value) {
  FMaxSinglesPerDay = value;
  SetRestAvailability();
  CalculateSwapMatches();
}

// ---- helpers -----------------------------------------------------------------------------------

const IClock& TPlanEngine::CurrentClock() const {
  return Clock ? *Clock : FTournament->Context().Clock();
}

bool TPlanEngine::Running(const TPlanNow& now) const {
  return FCalendar.DayCount() > 0 && now.Today <= FCalendar.DayNumber(FCalendar.DayCount() - 1);
}

void TPlanEngine::ClearDays(std::vector<TAvailabilityBits>& sets) {
  for (TAvailabilityBits& bits : sets)
    ClearAvailabilityBits(bits);
}

void TPlanEngine::BlockCell(std::vector<TAvailabilityBits>& sets, QPoint cell) {
  if (cell.y() >= 0 && cell.y() < static_cast<int32_t>(sets.size()) && cell.x() >= 0 &&
      cell.x() < AvailabilityBitCount)
    IncludeAvailabilityBit(sets[cell.y()], cell.x());
}

void TPlanEngine::FillDay(std::vector<TAvailabilityBits>& sets, int32_t day) {
  if (day >= 0 && day < static_cast<int32_t>(sets.size()))
    FillAvailabilityBits(sets[day]);
}

// ---- the sets ----------------------------------------------------------------------------------

void TPlanEngine::InitAvailability() {
  if (InitPlanning)
    return;
  SetPlayerAvailability();
  SetEventAvailability();
  SetCourtAvailability();
  SetMatchAvailability();
  SetRestAvailability();
  CalculateSwapMatches();
}

void TPlanEngine::SetPlayerAvailability() {
  if (!FTournament || InitPlanning)
    return;
  ClearDays(PlayerAvailability);
  if (FForcePlanning)
    return;
  const int32_t previousWeek =
      FTournament->PreviousWeekDate != 0 ? PlanDayNumber(FTournament->PreviousWeekDate) : INT32_MIN;
  for (TPlayer* player : Players) {
    for (TAvailability* record : player->Availability()) {
      const int32_t day = FCalendar.DayOfNumber(PlanDayNumber(record->Date));
      record->SetConvertedBits(true);
      if (day >= 0)
        UnionAvailabilityBits(PlayerAvailability[day], record->ConvertedBits);
    }
    if (player->PlaysPreviousWeek && FTournament->PreviousWeekDate != 0)
      for (int32_t day = 0; day < FCalendar.DayCount(); ++day)
        if (FCalendar.DayNumber(day) <= previousWeek)
          FillDay(PlayerAvailability, day);
  }
}

void TPlanEngine::SetEventAvailability() {
  if (!FTournament || InitPlanning || !FMatch)
    return;
  ClearDays(EventAvailability);
  if (FForcePlanning)
    return;
  TEvent* event = FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
  if (!event)
    return;
  for (TAvailability* record : event->Availability()) {
    const int32_t day = FCalendar.DayOfNumber(PlanDayNumber(record->Date));
    record->SetConvertedBits(false);
    if (day >= 0)
      UnionAvailabilityBits(EventAvailability[day], record->ConvertedBits);
  }
  for (int32_t day = 0; day < FCalendar.DayCount(); ++day) {
    const int32_t date = FCalendar.DayNumber(day);
    if ((event->StartDate != 0 && date < PlanDayNumber(event->StartDate)) ||
        (event->EndDate != 0 && date > PlanDayNumber(event->EndDate)))
      FillDay(EventAvailability, day);
  }
}

void TPlanEngine::UpdatePlanCourts(TLocation* location, TCourt* court, const TCourtList* courts) {
  FCourt = court;
  FLocation = location;
  PlanCourts.Clear();
  AllowedCourts.Clear();
  if (courts) {
    for (TCourt* item : *courts) {
      PlanCourts.Add(item);
      AllowedCourts.Add(item);
    }
  } else if (court) {
    PlanCourts.Add(court);
    AllowedCourts.Add(court);
  } else if (location) {
    for (TCourt* item : location->Courts()) {
      PlanCourts.Add(item);
      AllowedCourts.Add(item);
    }
  } else if (FTournament) {
    for (TCourt* item : FTournament->Courts())
      PlanCourts.Add(item);
  }
}

void TPlanEngine::CountMatchesOfSameRound() {
  if (!FTournament || !FMatch || MaxMatchesPerTimeSlot <= 0)
    return;
  const TDraw* draw = FMatch->Draw();
  for (TMatch* match : FTournament->Matches()) {
    if (match->Winner() != 0 || match->PlayTime() == 0 || !match->IsMatch())
      continue;
    TTournamenttime* slot = DateTimeToTournamentTime(*FTournament, match->PlayTime());
    if (!slot)
      continue;
    const TDraw* other = match->Draw();
    const bool inScope = MaxMatchesPerTimeSlotType == 1 ? other == draw
                                                        : other && draw && other->Event() == draw->Event() &&
                                                              other->Stage() == draw->Stage();
    if (inScope && match->MatchDrawType() == FMatch->MatchDrawType() && match->RoundNr == FMatch->RoundNr)
      ++slot->CourtsOfSameRound;
  }
}

bool TPlanEngine::CourtSlotBlocked(QPoint cell, const TTournamenttime* slot) const {
  if (!AllowedCourts.IsEmpty()) {
    const TDateTime when = slot->DateTime();
    bool allBusy = true;
    for (const TCourt* court : AllowedCourts)
      if (!court->Busy(when)) {
        allBusy = false;
        break;
      }
    if (allBusy)
      return true;
  }
  const bool cached = CapacityCache && CapacityCache->Fits(PlanCourts, FLocation);
  if (FTournament->CourtAvailability != 2 &&
      (cached ? CapacityCache->PlanCourtsFree(cell) : slot->PlanCourtsFree()) <= 0)
    return true;
  if (MaxMatchesPerTimeSlot > 0) {
    const int32_t sameRound = cached
                                  ? CapacityCache->CourtsOfSameRound(cell, FMatch, MaxMatchesPerTimeSlotType)
                                  : slot->CourtsOfSameRound;
    if (sameRound >= MaxMatchesPerTimeSlot)
      return true;
  }
  return false;
}

void TPlanEngine::SetCourtAvailability() {
  if (!FTournament || InitPlanning)
    return;
  const bool cached = CapacityCache && CapacityCache->Fits(PlanCourts, FLocation);
  // The cache was counted from the courts' bits as they are for the whole run.
  if (!cached)
    for (TCourt* court : FTournament->Courts())
      court->SetConvertedBits();
  if (ParentPlanEngine) {
    CourtAvailability = ParentPlanEngine->CourtAvailability;
    CourtAvailability.resize(static_cast<size_t>(FCalendar.DayCount()), TAvailabilityBits{});
    return;
  }
  ClearDays(CourtAvailability);
  if (FForcePlanning)
    return;
  if (!cached) {
    CalculateCourtAvailability(*FTournament, PlanCourts, FLocation);
    CountMatchesOfSameRound();
  }
  const TTournamentDays& days = FTournament->TournamentDays();
  for (int32_t y = 0; y < FCalendar.DayCount(); ++y) {
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = 0; x < times.Count() && x < AvailabilityBitCount; ++x)
      if (CourtSlotBlocked(QPoint(x, y), times[x]))
        IncludeAvailabilityBit(CourtAvailability[y], x);
  }
}

void TPlanEngine::SetMatchAvailability() {
  if (!FTournament || InitPlanning)
    return;
  ClearDays(MatchAvailability);
  ClearDays(SinglesDoublesAvailability);
  std::fill(MatchUnknownTime.begin(), MatchUnknownTime.end(), false);
  if (!FMatch)
    return;
  const TDraw* draw = FMatch->Draw();
  if (draw && draw->IsRoundRobin()) {
    TMatchList group;
    FMatch->GetOtherRoundRobinMatches(group, false);
    for (const TMatch* sibling : group) {
      if (sibling->Winner() != 0)
        continue;
      const QPoint cell = FCalendar.Cell(sibling->PlayTime());
      if (cell.y() < 0)
        continue;
      if (cell.x() < 0)
        MatchUnknownTime[cell.y()] = true;
      else
        BlockCell(MatchAvailability, cell);
    }
  } else {
    if (PlanCellValid(MatchBeforeXY))
      BlockCell(MatchAvailability, MatchBeforeXY);
    if (PlanCellValid(MatchAfterXY))
      BlockCell(MatchAvailability, MatchAfterXY);
  }

  const bool plannedDoubles = IsDoublesEventMatch(FMatch);
  const int32_t lastSlot = std::min(FCalendar.SlotCount(), AvailabilityBitCount) - 1;
  for (TPlayer* player : Players)
    for (TEntry* entry : player->Entries())
      for (const TMatch* other : entry->ScheduledMatches()) {
        const TDraw* otherDraw = other->Draw();
        const bool sameEventAndStage =
            draw && otherDraw && otherDraw->Event() == draw->Event() && otherDraw->Stage() == draw->Stage();
        if (sameEventAndStage && !BeforeAfterMatches.Contains(other))
          continue;
        const QPoint cell = FCalendar.Cell(other->PlayTime());
        if (!PlanCellValid(cell))
          continue;
        BlockCell(MatchAvailability, cell);
        if (!FSinglesBeforeDoubles || FForcePlanning)
          continue;
        const bool otherDoubles = IsDoublesEventMatch(other);
        if (plannedDoubles && !otherDoubles)
          for (int32_t x = 0; x <= cell.x(); ++x)
            BlockCell(SinglesDoublesAvailability, QPoint(x, cell.y()));
        else if (!plannedDoubles && otherDoubles)
          for (int32_t x = cell.x(); x <= lastSlot; ++x)
            BlockCell(SinglesDoublesAvailability, QPoint(x, cell.y()));
      }
}

void TPlanEngine::SetCurrentDateTimeAvailability() {
  if (!FTournament || InitPlanning)
    return;
  ClearDays(NowAvailability);
  if (FForcePlanning)
    return;
  const TPlanNow now = PlanNow(CurrentClock());
  if (!Running(now))
    return;
  for (int32_t y = 0; y < FCalendar.DayCount(); ++y) {
    const int32_t date = FCalendar.DayNumber(y);
    if (date < now.Today) {
      FillDay(NowAvailability, y);
    } else if (date == now.Today) {
      for (int32_t x = 0; x < FCalendar.SlotCount() && x < AvailabilityBitCount; ++x)
        if (FCalendar.SlotMinute(y, x) < now.Minute)
          IncludeAvailabilityBit(NowAvailability[y], x);
    }
  }
}

// ---- searching and testing cells ---------------------------------------------------------------

bool TPlanEngine::CellBlocked(QPoint cell) const {
  const size_t y = static_cast<size_t>(cell.y());
  const int x = cell.x();
  for (const auto* sets : {&PlayerAvailability, &EventAvailability, &CourtAvailability, &MatchAvailability,
                           &RestAvailability, &NowAvailability, &SinglesDoublesAvailability})
    if (y < sets->size() && InAvailabilityBits((*sets)[y], x))
      return true;
  return false;
}

bool TPlanEngine::InSet(QPoint cell) const {
  return cell.y() >= 0 && cell.y() < FCalendar.DayCount() && cell.x() >= 0 &&
         cell.x() < FCalendar.SlotCount() && cell.x() < AvailabilityBitCount;
}

bool TPlanEngine::GotoFirstAvailableTime() {
  InitPlanning = false;
  InitAvailability();
  if (!FTournament)
    return false;
  const TPlanNow now = PlanNow(CurrentClock());
  const bool running = Running(now);
  const QPoint kept = FCalendar.Cell(orgPlayTime);
  for (int32_t y = 0; y < FCalendar.DayCount(); ++y) {
    const int32_t date = FCalendar.DayNumber(y);
    if (running && date < now.Today)
      continue;
    if (ForceTournamentDay && FTournament->TournamentDays()[y] != ForceTournamentDay)
      continue;
    for (int32_t x = 0; x < FCalendar.SlotCount() && x < AvailabilityBitCount; ++x) {
      const int32_t minute = FCalendar.SlotMinute(y, x);
      // An empty slot has no time to give a match.
      if (minute < 0)
        continue;
      if (running && date == now.Today && minute < now.Minute)
        continue;
      const QPoint cell(x, y);
      if (PlanCellValid(StartDateXY) && !PlanCellAfter(cell, StartDateXY))
        continue;
      if (PlanCellValid(MatchBeforeXY) && !PlanCellAfter(cell, MatchBeforeXY))
        continue;
      if (PlanCellValid(MatchNotBeforeXY) && PlanCellBefore(cell, MatchNotBeforeXY))
        continue;
      if (CellBlocked(cell))
        continue;
      if (BlockOriginalSwapTime && PlanCellValid(kept) && kept == cell)
        continue;
      Selection = cell;
      return true;
    }
  }
  return false;
}

bool TPlanEngine::PlanningValid() const {
  if (!FTournament)
    return true;
  if (Selection.y() >= 0 && Selection.y() < FCalendar.DayCount() && Selection.x() < 0)
    return true;
  if (!InSet(Selection) || FCalendar.SlotMinute(Selection.y(), Selection.x()) < 0)
    return false;
  const QPoint cell = Selection;
  if (!FForcePlanning && PlanCellValid(StartDateXY) && !PlanCellAfter(cell, StartDateXY))
    return false;
  if (!FForcePlanning && PlanCellValid(EndDateXY) && !PlanCellBefore(cell, EndDateXY))
    return false;
  if (PlanCellValid(MatchBeforeXY) && !PlanCellAfter(cell, MatchBeforeXY))
    return false;
  if (PlanCellValid(MatchNotBeforeXY) && PlanCellBefore(cell, MatchNotBeforeXY))
    return false;
  if (ForceTournamentDay && FTournament->TournamentDays()[cell.y()] != ForceTournamentDay)
    return false;
  if (PlanCellValid(MatchAfterXY) && !PlanCellBefore(cell, MatchAfterXY))
    return false;
  if (CellBlocked(cell))
    return false;
  const QPoint kept = FCalendar.Cell(orgPlayTime);
  return !(BlockOriginalSwapTime && PlanCellValid(kept) && kept == cell);
}
