#include "scheduling/plangridcells.h"

#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "scheduling/planengine.h"

namespace {
bool InDaySet(const std::vector<TAvailabilityBits>& sets, QPoint cell) {
  const size_t y = static_cast<size_t>(cell.y());
  return y < sets.size() && cell.x() < AvailabilityBitCount && InAvailabilityBits(sets[y], cell.x());
}
}  // namespace

int32_t PlanSwapCount(const TPlanEngine& engine, QPoint cell, bool* anySwap) {
  if (anySwap)
    *anySwap = false;
  if (!PlanCellValid(cell) || cell.y() >= static_cast<int32_t>(engine.SwapDays.size()))
    return 0;
  const TSwapDay& day = *engine.SwapDays[static_cast<size_t>(cell.y())];
  if (cell.x() >= static_cast<int32_t>(day.SwapTimes.size()))
    return 0;
  const TSwapTime& time = *day.SwapTimes[static_cast<size_t>(cell.x())];
  if (anySwap)
    for (const auto& candidate : time.SwapMatches)
      if (candidate->SwapType == smSwap)
        *anySwap = true;
  return static_cast<int32_t>(time.SwapMatches.size());
}

TPlanGridCell PlanGridCell(const TPlanEngine& engine, QPoint cell, const TPlanGridColors& colors) {
  TPlanGridCell result;
  const TTournament* tournament = engine.Tournament();
  if (!tournament || !PlanCellValid(cell) || cell.y() >= tournament->TournamentDays().Count())
    return result;
  const TTournamentTimes& times = tournament->TournamentDays()[cell.y()]->TournamentTimes();
  if (cell.x() >= times.Count())
    return result;
  // Each rule that holds overrides the ones before it.
  TColor& colour = result.Color;
  if (InDaySet(engine.RestAvailability, cell))
    colour = colors.RestPeriod;
  if (InDaySet(engine.SinglesDoublesAvailability, cell))
    colour = kPlanGridSinglesDoubles;
  const bool player = InDaySet(engine.PlayerAvailability, cell);
  if (player)
    colour = colors.PlayerNotAvailable;
  if (InDaySet(engine.EventAvailability, cell))
    colour = colors.PlayerNotAvailable;
  if (InDaySet(engine.CourtAvailability, cell)) {
    colour = colors.CourtsBusy;
    if (player) {
      result.ShowBottomRightColor = true;
      result.BottomRightColor = colors.PlayerNotAvailable;
    }
  }
  const bool otherMatch = InDaySet(engine.MatchAvailability, cell);
  if (otherMatch)
    colour = colors.PlayerNotAvailable;
  if (!engine.ForcePlanning() &&
      ((PlanCellValid(engine.StartDateXY) && !PlanCellAfter(cell, engine.StartDateXY)) ||
       (PlanCellValid(engine.EndDateXY) && !PlanCellBefore(cell, engine.EndDateXY))))
    colour = kPlanGridOutsideDraw;
  if ((PlanCellValid(engine.MatchBeforeXY) && !PlanCellAfter(cell, engine.MatchBeforeXY)) ||
      (PlanCellValid(engine.MatchAfterXY) && !PlanCellBefore(cell, engine.MatchAfterXY)))
    colour = colors.PreviousMatch;
  if (cell == engine.MatchCurrentXY)
    colour = colors.CurrentSchedule;
  if (!engine.ForcePlanning() && tournament->CourtAvailability != 2 &&
      times[cell.x()]->PlanCourtsAvailable() == 0)
    colour = colors.NoCourts;

  bool anySwap = false;
  const int32_t swaps = PlanSwapCount(engine, cell, &anySwap);
  if (swaps >= 1) {
    result.Text = QString::number(swaps);
    result.Bold = anySwap;
  }
  result.PlanImage = otherMatch;
  return result;
}
