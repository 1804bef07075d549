#pragma once

#include "model/kernel/alltournamentkinds.h"
#include "scheduling/plancapacitycache.h"
#include "scheduling/planengine.h"

#include <memory>
#include <vector>

// The limits of a planning run, as the automatic planning's settings give them.
struct TPlanRunLimits {
  int32_t RestTime = 60;
  int32_t MaxMatchesPerDay = 3;
  int32_t MaxMatchesPerEvent = 2;
  int32_t EventMaxMatchesPeriod = 0;
  int32_t MaxSinglesPerDay = 2;
};

// Plans the matches in the order given as the automatic planning does: a new engine per
// match with the limits, the first free cell, kept only when the engine calls it valid; the
// match (and its reverse twin) takes the slot's time at once, so it counts for the matches
// after it, and its order in the slot. The engines share one capacity cache unless
// `shareCache` is off; `matchOrder` off leaves the order in the slot alone (whose model
// routine scans every match of the tournament). Returns the matches placed.
inline std::vector<TMatch*> PlanMatchesOneByOne(TTournament& t, const std::vector<TMatch*>& order,
                                                const TPlanRunLimits& limits, bool shareCache = true,
                                                bool matchOrder = true) {
  TCourtList all;
  for (TCourt* court : t.Courts())
    all.Add(court);
  std::unique_ptr<TPlanCapacityCache> cache;
  if (shareCache)
    cache = std::make_unique<TPlanCapacityCache>(t, all, nullptr);
  std::vector<TMatch*> placed;
  for (TMatch* match : order) {
    if (match->PlayTime() != 0 || match->Winner() != 0)
      continue;
    TPlanEngine engine;
    engine.CapacityCache = cache.get();
    engine.SetTournament(&t);
    engine.SetMatch(match);
    engine.SetRestTime(limits.RestTime);
    engine.SetMaxMatchesPerDay(limits.MaxMatchesPerDay);
    engine.SetMaxMatchesPerEvent(limits.MaxMatchesPerEvent);
    engine.SetEventMaxMatchesPeriod(limits.EventMaxMatchesPeriod);
    engine.SetMaxSinglesPerDay(limits.MaxSinglesPerDay);
    if (!engine.GotoFirstAvailableTime() || !engine.PlanningValid())
      continue;
    const TDateTime when = engine.SelectedTime();
    for (TMatch* twin : {match, match->ReverseMatch()}) {
      if (!twin)
        continue;
      twin->SetPlayTime(when);
      if (matchOrder)
        twin->CalculateMatchOrder();
      if (cache)
        cache->Placed(twin);
      placed.push_back(twin);
    }
  }
  return placed;
}
