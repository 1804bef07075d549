#include "model/draws/drawstats.h"

#include "foundation/numeric.h"

void TDrawStats::AddDrawSums(const TDrawStats& other) {
  NumScheduled = CheckedAdd(NumScheduled, other.NumScheduled);
  NumNotScheduled = CheckedAdd(NumNotScheduled, other.NumNotScheduled);
  NumMatches = CheckedAdd(NumMatches, other.NumMatches);
  NumResults = CheckedAdd(NumResults, other.NumResults);
  NumEntriesInDraw = CheckedAdd(NumEntriesInDraw, other.NumEntriesInDraw);
}

void TDrawStats::UpdateProgress() {
  if (NumMatches <= 0) {
    Progress = 0;
    return;
  }
  // Exact integer rounding, halves to the even neighbour (1 of 8 gives 12, 3 of 8 gives 38).
  const int64_t scaled = int64_t{NumResults} * 100;
  int64_t quotient = scaled / NumMatches;
  const int64_t twice = (scaled % NumMatches) * 2;
  if (twice > NumMatches || (twice == NumMatches && quotient % 2 != 0))
    ++quotient;
  Progress = CheckedInt32(quotient);
}

TEventStatus EventStatusFromDrawStats(const TDrawStats& stats) {
  if (stats.NumMatches > 0) {
    if (stats.NumEntriesInDraw == 0)
      return esNoPlayersInDraw;
    if (stats.NumResults == stats.NumMatches)
      return esFinished;
    if (stats.NumScheduled == 0 && stats.NumResults == 0)
      return esNoSchedule;
    if (stats.NumNotScheduled == 0)
      return esScheduled;
    return esPartialSchedule;
  }
  if (stats.NumEntries > 0)
    return stats.NumDraws == 0 ? esNoDraws : esNoPlayersInDraw;
  return esNoRoster;
}
