#include "scheduling/planoopengine.h"

#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"

#include <algorithm>
#include <unordered_map>

namespace {
// The first cell of each key, as a look-up by key finds it; built once a search instead of
// scanning every cell for every round and court.
std::unordered_map<int32_t, TOrderOfPlayItem*> CellsByPlanning(const TOrderOfPlay& orderOfPlay) {
  std::unordered_map<int32_t, TOrderOfPlayItem*> cells;
  cells.reserve(static_cast<size_t>(orderOfPlay.OrderOfPlayItems().Count()));
  for (TOrderOfPlayItem* cell : orderOfPlay.OrderOfPlayItems())
    cells.emplace(cell->Planning, cell);
  return cells;
}
}  // namespace

void TPlanOOPEngine::SetOrderOfPlay(TOrderOfPlay* value) {
  FOrderOfPlay = value;
  FVisibleCourts.Clear();
  if (FOrderOfPlay)
    FOrderOfPlay->GetVisibleCourts(nullptr, FVisibleCourts);
}

void TPlanOOPEngine::SetMatch(TMatch* value) {
  FMatch = value;
  if (FMatch)
    FMatch->FindMatchPlayers(FPlayers);
  else
    FPlayers.Clear();
}

void TPlanOOPEngine::SetRestRounds(int32_t value) {
  FRestRounds = value;
  SetRestAvailability();
}

int32_t TPlanOOPEngine::SearchedRounds() const {
  if (!FOrderOfPlay)
    return 0;
  return std::clamp(FOrderOfPlay->NumRounds, 0, AvailabilityBitCount);
}

void TPlanOOPEngine::InitAvailability() {
  SetMatchAvailability();
  SetRestAvailability();
}

void TPlanOOPEngine::SetMatchAvailability() {
  if (!FTournament)
    return;
  ClearAvailabilityBits(MatchAvailability);
  if (!FOrderOfPlay)
    return;
  for (const TPlayer* player : FPlayers) {
    for (TEntry* entry : player->Entries()) {
      entry->GetScheduledMatches();
      // A copy: the entry's list is refilled by whoever asks next.
      const std::vector<TMatch*> scheduled = entry->ScheduledMatches().Data();
      for (TMatch* match : scheduled)
        for (const TOrderOfPlayItem* cell : match->OrderOfPlayItems()) {
          const int32_t round = cell->RoundNr();
          // A cell past what the sets hold (a damaged file) can block no searched round.
          if (cell->OrderOfPlay() == FOrderOfPlay && round >= 1 && round <= AvailabilityBitCount)
            IncludeAvailabilityBit(MatchAvailability, round - 1);
        }
    }
  }
}

void TPlanOOPEngine::SetRestAvailability() {
  ClearAvailabilityBits(RestAvailability);
  const int32_t rounds = SearchedRounds();
  for (int32_t i = 0; i < rounds; ++i) {
    if (!InAvailabilityBits(MatchAvailability, i))
      continue;
    for (int32_t j = i - FRestRounds; j <= i + FRestRounds; ++j)
      if (j >= 0 && j < rounds)
        IncludeAvailabilityBit(RestAvailability, j);
  }
}

bool TPlanOOPEngine::GotoFirstAvailableTime() {
  InitAvailability();
  SelectedOOPItem = nullptr;
  if (!FOrderOfPlay)
    return false;
  const auto cells = CellsByPlanning(*FOrderOfPlay);
  const int32_t rounds = SearchedRounds();
  for (int32_t i = 0; i < rounds; ++i) {
    if (InAvailabilityBits(MatchAvailability, i) || InAvailabilityBits(RestAvailability, i))
      continue;
    for (const TCourt* court : FVisibleCourts) {
      if (FLocation && court->Location() != FLocation)
        continue;
      // The key cannot hold the id of such a court: its key would name another court's cell.
      if (court->ID() <= 0 || court->ID() >= OOPCourtIdLimit)
        continue;
      const auto found = cells.find((i + 1) * 1000 + court->ID());
      if (found != cells.end() && !found->second->Match()) {
        SelectedOOPItem = found->second;
        return true;
      }
    }
  }
  return false;
}
