#include "model/modelservices.h"

#include "model/draw.h"
#include "model/entrystats.h"
#include "model/match.h"
#include "model/matchlist.h"
#include "model/player.h"
#include "model/playerlist.h"

// Until the match lists' round order is installed: by round number, list order kept.
void TModelServices::SortMatchesByRound(TMatchList& matches) {
  std::stable_sort(matches.Data().begin(), matches.Data().end(),
                   [](const TMatch* a, const TMatch* b) { return a->RoundNr < b->RoundNr; });
}

void TModelServices::SortPlayersByRating(TPlayerList& players, bool doubles) {
  if (doubles)
    players.SortRating2();
  else
    players.SortRating1();
}

void TModelServices::SortPlayersByEventRanking(TPlayerList& players, TEvent* event) {
  players.SortEventRanking(event);
}

double TModelServices::PlayerEventRating(const TPlayer* player, TEvent* event) {
  return player ? player->EventRating(event) : 0;
}

int32_t TModelServices::PlayerEventRanking(const TPlayer* player, TEvent* event) {
  return player ? player->EventRanking(event) : 0;
}

TPlayerLevel* TModelServices::PlayerEventLevel(const TPlayer* player, TEvent* event) {
  return player ? player->EventLevel(event) : nullptr;
}

// ---- standings ----------------------------------------------------------------------------------

void TModelServices::CalculateRanking(TDraw* draw) {
  if (draw)
    draw->DoCalculateRanking();
}

bool TModelServices::HasManualRanking(const TMatch* entryLine) {
  return entryLine && entryLine->EntryStats() && entryLine->EntryStats()->FManualRanking != 0;
}
