#include "scheduling/planengine.h"

#include "foundation/clock.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/location.h"

// Swap candidates and the planned match's kept schedule.

// What the setters of BackupPlanning change besides time, court and location: the previous
// time, the modified marks, and the match's place in its court's and location's lists.
struct TPlanEngine::TKeptState {
  TMatch* Match = nullptr;
  TDateTime PrevPlayTime = 0;
  bool Modified = false;
  bool DrawPrintModified = false;
  int32_t CourtIndex = -1;
  int32_t LocationIndex = -1;
};

namespace {
// Puts the match back at its old place in a list that a moving setter appended it to.
void MoveBack(TMatchList& list, TMatch* match, int32_t index) {
  if (index < 0 || list.IndexOf(match) == index)
    return;
  list.Remove(match);
  list.Insert(std::min(index, list.Count()), match);
}
}  // namespace

// Here, where the kept state is complete.
TPlanEngine::TPlanEngine() = default;
TPlanEngine::~TPlanEngine() = default;

void TPlanEngine::BuildSwapDays() {
  SwapDays.clear();
  for (int32_t y = 0; y < FCalendar.DayCount(); ++y) {
    auto day = std::make_unique<TSwapDay>();
    for (int32_t x = 0; x < FCalendar.SlotCount(); ++x)
      day->SwapTimes.push_back(std::make_unique<TSwapTime>());
    SwapDays.push_back(std::move(day));
  }
}

void TPlanEngine::BackupPlanning() {
  if (!FMatch)
    return;
  auto kept = std::make_unique<TKeptState>();
  kept->Match = FMatch;
  kept->PrevPlayTime = FMatch->PrevPlayTime;
  kept->Modified = FMatch->Modified();
  kept->DrawPrintModified = FMatch->Draw() && FMatch->Draw()->PrintModified();
  kept->CourtIndex = FMatch->Court() ? FMatch->Court()->Matches().IndexOf(FMatch) : -1;
  kept->LocationIndex = FMatch->Location() ? FMatch->Location()->Matches().IndexOf(FMatch) : -1;
  orgPlayTime = FMatch->PlayTime();
  orgCourt = FMatch->Court();
  orgLocation = FMatch->Location();
  FMatch->SetPlayTime(0);
  FMatch->SetCourt(nullptr);
  FMatch->SetLocation(nullptr);
  FKept = std::move(kept);
}

void TPlanEngine::RestorePlanning() {
  if (!FMatch)
    return;
  FMatch->SetPlayTime(orgPlayTime);
  FMatch->SetCourt(orgCourt);
  FMatch->SetLocation(orgLocation);
  if (!FKept || FKept->Match != FMatch)
    return;
  FMatch->PrevPlayTime = FKept->PrevPlayTime;
  FMatch->SetModified(FKept->Modified);
  if (FMatch->Draw())
    FMatch->Draw()->InitPrintModified(FKept->DrawPrintModified);
  if (orgCourt)
    MoveBack(orgCourt->Matches(), FMatch, FKept->CourtIndex);
  if (orgLocation)
    MoveBack(orgLocation->Matches(), FMatch, FKept->LocationIndex);
  FKept.reset();
}

void TPlanEngine::CalculateSwapMatches() {
  if (InitPlanning || !UseSwapMatches || !FTournament)
    return;
  if (static_cast<int32_t>(SwapDays.size()) != FCalendar.DayCount())
    BuildSwapDays();
  for (auto& day : SwapDays)
    for (auto& time : day->SwapTimes)
      time->SwapMatches.clear();

  const TPlanNow now = PlanNow(CurrentClock());
  const TPlanMoment nowMoment{now.Today, now.Minute};
  const std::vector<TMatch*> scheduled = FTournament->ScheduledMatches().Data();
  for (TMatch* candidate : scheduled) {
    const TDateTime playTime = candidate->PlayTime();
    if (candidate == FMatch || playTime == orgPlayTime)
      continue;
    // Before now: by date and minute, as every other clock test of the engine.
    if (TPlanMoment{PlanDayNumber(playTime), PlanMinuteOfDay(playTime)} < nowMoment)
      continue;
    // Only a candidate in a slot is listed; its child engine is not worth building otherwise.
    const QPoint cell = FCalendar.Cell(playTime);
    if (!PlanCellValid(cell))
      continue;
    if (!FForcePlanning) {
      if (PlanCellValid(StartDateXY) && !PlanCellAfter(cell, StartDateXY))
        continue;
      if (PlanCellValid(EndDateXY) && !PlanCellBefore(cell, EndDateXY))
        continue;
      const auto blocks = [&](const std::vector<TAvailabilityBits>& sets, QPoint at) {
        return at.y() < static_cast<int32_t>(sets.size()) && InAvailabilityBits(sets[at.y()], at.x());
      };
      if (blocks(PlayerAvailability, cell) || blocks(MatchAvailability, cell) ||
          blocks(EventAvailability, cell) || blocks(RestAvailability, cell))
        continue;
      if (PlanCellValid(MatchCurrentXY) && blocks(SinglesDoublesAvailability, MatchCurrentXY))
        continue;
    }
    if (PlanCellValid(MatchBeforeXY) && !PlanCellAfter(cell, MatchBeforeXY))
      continue;
    if (PlanCellValid(MatchAfterXY) && !PlanCellBefore(cell, MatchAfterXY))
      continue;

    TPlanEngine child;
    child.InitPlanning = true;
    child.ParentPlanEngine = this;
    child.Clock = Clock;
    child.SetTournament(FTournament);
    child.UseSwapMatches = false;
    child.BlockOriginalSwapTime = true;
    child.SetMatch(candidate);
    child.MaxMatchesPerTimeSlot = 0;
    child.SetRestTime(FRestTime);
    child.SetMaxMatchesPerDay(FMaxMatchesPerDay);
    child.SetMaxMatchesPerEvent(FMaxMatchesPerEvent);
    child.SetMaxSinglesPerDay(FMaxSinglesPerDay);
    child.InitPlanning = false;
    child.SetDay(DateOf(orgPlayTime));
    child.SetTime(TimeOf(orgPlayTime));
    child.BackupPlanning();
    child.InitAvailability();
    child.SetCurrentDateTimeAvailability();
    auto swap = std::make_unique<TSwapMatch>();
    swap->Match = candidate;
    bool listed = false;
    if (child.PlanningValid()) {
      swap->SwapType = smSwap;
      swap->PlayTime = orgPlayTime;
      listed = true;
    } else if (child.GotoFirstAvailableTime() && child.PlanningValid()) {
      swap->SwapType = smShift;
      swap->PlayTime = child.SelectedTime();
      listed = true;
    }
    child.RestorePlanning();
    if (listed)
      SwapDays[cell.y()]->SwapTimes[cell.x()]->SwapMatches.push_back(std::move(swap));
  }
}
