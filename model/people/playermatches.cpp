// The matches of a player: the union of what the player's entries may still play.
#include "model/people/player.h"

#include "model/matches/matchlist.h"
#include "model/people/entry.h"

#include <algorithm>

void TPlayer::ScheduledMatches(TMatchList& list) {
  list.Clear();
  for (TEntry* entry : FEntries) {
    entry->GetScheduledMatches();
    for (TMatch* match : entry->ScheduledMatches())
      list.Add(match);
  }
  list.Sort();
}

void TPlayer::MatchesToPlay(TMatchList& list, bool includeFinished, bool includeNotScheduled) {
  list.Clear();
  for (TEntry* entry : FEntries)
    entry->GetMatchesToPlay(list, includeFinished, includeNotScheduled);
  list.Sort();
}

int32_t TPlayer::ActiveEvents() const {
  return int32_t(
      std::count_if(FEntries.begin(), FEntries.end(), [](const TEntry* e) { return e->Active(); }));
}

int32_t TPlayer::EventsPlayed() const {
  return int32_t(std::count_if(FEntries.begin(), FEntries.end(),
                               [](const TEntry* e) { return !e->Matches().IsEmpty(); }));
}

int32_t TPlayer::MaxMatchesToFinal() const {
  int32_t total = 0;
  for (const TEntry* entry : FEntries)
    total += entry->MaxMatchesToFinal();
  return total;
}

int32_t TPlayer::MatchesOnDate(TDateTime date, const TMatch* match) {
  int32_t total = 0;
  for (TEntry* entry : FEntries)
    total += entry->MatchesOnDate(date, match);
  return total;
}

int32_t TPlayer::MatchesOnDatePerEvent(TDateTime date, const TMatch* match) {
  int32_t most = 0;
  for (TEntry* entry : FEntries)
    most = std::max(most, entry->MatchesOnDate(date, match));
  return most;
}

TCourt* TPlayer::IsOnCourt() const {
  for (const TEntry* entry : FEntries)
    if (TCourt* court = entry->IsOnCourt())
      return court;
  return nullptr;
}
