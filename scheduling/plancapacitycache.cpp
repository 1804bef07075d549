#include "scheduling/plancapacitycache.h"

#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/courtavailability.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plantime.h"

#include <algorithm>

TPlanCapacityCache::TPlanCapacityCache(TTournament& tournament, const TCourtList& planCourts,
                                       TLocation* location)
    : FTournament(tournament), FPlanCourts(planCourts.Data()), FLocation(location) {
  const TPlanCalendar& calendar = FCalendar = TPlanCalendar(tournament);
  FDays = calendar.DayCount();
  FSlots = calendar.SlotCount();
  CalculateCourtAvailability(tournament, planCourts, location);
  FFree.assign(static_cast<size_t>(FDays) * FSlots, 0);
  FSlotMatches.resize(FFree.size());
  const TTournamentDays& days = tournament.TournamentDays();
  for (int32_t y = 0; y < FDays; ++y) {
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = 0; x < times.Count(); ++x)
      FFree[CellIndex(QPoint(x, y))] = times[x]->PlanCourtsFree();
  }
  int32_t order = 0;
  for (TMatch* match : tournament.Matches()) {
    FMatchOrder[match] = order++;
    if (match->PlayTime() == 0)
      continue;
    const int32_t index = CellIndex(calendar.Cell(match->PlayTime()));
    if (index < 0)
      continue;
    FSlotMatches[index].push_back(match);
    CountRound(index, match);
  }
}

bool TPlanCapacityCache::Fits(const TCourtList& planCourts, const TLocation* location) const {
  return location == FLocation && planCourts.Data() == FPlanCourts;
}

int32_t TPlanCapacityCache::CellIndex(QPoint cell) const {
  if (cell.y() < 0 || cell.y() >= FDays || cell.x() < 0 || cell.x() >= FSlots)
    return -1;
  return cell.y() * FSlots + cell.x();
}

int32_t TPlanCapacityCache::PlanCourtsFree(QPoint cell) const {
  const int32_t index = CellIndex(cell);
  return index < 0 ? 0 : FFree[index];
}

TPlanCapacityCache::TRoundKey TPlanCapacityCache::RoundKey(int32_t cellIndex, const TMatch* match,
                                                           int32_t type) {
  const TDraw* draw = match->Draw();
  const void* scope1 = draw;
  const void* scope2 = nullptr;
  if (type != 1) {
    scope1 = draw ? static_cast<const void*>(draw->Event()) : nullptr;
    scope2 = draw ? static_cast<const void*>(draw->Stage()) : nullptr;
  }
  return {cellIndex, type == 1, scope1, scope2, match->MatchDrawType(), match->RoundNr};
}

void TPlanCapacityCache::CountRound(int32_t cellIndex, const TMatch* match) {
  if (match->Winner() != 0 || !match->IsMatch())
    return;
  ++FSameRound[RoundKey(cellIndex, match, 1)];
  ++FSameRound[RoundKey(cellIndex, match, 0)];
}

int32_t TPlanCapacityCache::CourtsOfSameRound(QPoint cell, const TMatch* match, int32_t type) const {
  const int32_t index = CellIndex(cell);
  if (index < 0 || !match)
    return 0;
  const auto found = FSameRound.find(RoundKey(index, match, type));
  return found == FSameRound.end() ? 0 : found->second;
}

void TPlanCapacityCache::Placed(TMatch* match) {
  const QPoint cell = FCalendar.Cell(match->PlayTime());
  const int32_t index = CellIndex(cell);
  if (index < 0)
    return;
  std::vector<TMatch*>& list = FSlotMatches[index];
  if (std::find(list.begin(), list.end(), match) != list.end())
    return;
  const auto order = [this](const TMatch* m) {
    const auto found = FMatchOrder.find(m);
    return found == FMatchOrder.end() ? INT32_MAX : found->second;
  };
  const int32_t own = order(match);
  list.insert(std::upper_bound(list.begin(), list.end(), own,
                               [&](int32_t value, const TMatch* other) { return value < order(other); }),
              match);
  TCourtList planCourts;
  for (TCourt* court : FPlanCourts)
    planCourts.Add(court);
  RecountSlotCourts(FTournament, planCourts, FLocation, cell, list);
  FFree[index] = FTournament.TournamentDays()[cell.y()]->TournamentTimes()[cell.x()]->PlanCourtsFree();
  CountRound(index, match);
}
