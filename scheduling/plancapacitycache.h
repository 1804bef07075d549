#pragma once

#include "scheduling/plantime.h"

#include <QPoint>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

class TCourt;
class TCourtList;
class TLocation;
class TMatch;
class TTournament;

// The slot capacities and same-round counts that every planning engine of a run would
// otherwise recompute from all matches of the tournament. Counted once for the run's planning
// courts and location, then kept in step by Placed for each match the run gives a time, so a
// run over n matches costs n engines, not n full recounts. Answers equal a full recount.
class TPlanCapacityCache {
 public:
  // Counts as CalculateCourtAvailability with these planning courts and location.
  TPlanCapacityCache(TTournament& tournament, const TCourtList& planCourts, TLocation* location);

  // The engine uses the cache only for the same planning courts (same order) and location.
  bool Fits(const TCourtList& planCourts, const TLocation* location) const;
  // Planning courts available minus used in the cell; 0 outside.
  int32_t PlanCourtsFree(QPoint cell) const;
  // Undecided real matches planned in the cell that share the match's scope (type 1: its
  // draw; else its event and stage), part of the draw and round.
  int32_t CourtsOfSameRound(QPoint cell, const TMatch* match, int32_t type) const;
  // After the run set the match's play time: counts it in its slot.
  void Placed(TMatch* match);

 private:
  using TRoundKey = std::tuple<int32_t, bool, const void*, const void*, int32_t, int32_t>;
  int32_t CellIndex(QPoint cell) const;
  void CountRound(int32_t cellIndex, const TMatch* match);
  static TRoundKey RoundKey(int32_t cellIndex, const TMatch* match, int32_t type);

  TTournament& FTournament;
  std::vector<TCourt*> FPlanCourts;
  TLocation* FLocation;
  TPlanCalendar FCalendar;
  int32_t FDays = 0;
  int32_t FSlots = 0;
  std::vector<int32_t> FFree;
  std::vector<std::vector<TMatch*>> FSlotMatches;  // in the tournament's match order
  std::unordered_map<const TMatch*, int32_t> FMatchOrder;
  std::map<TRoundKey, int32_t> FSameRound;
};
