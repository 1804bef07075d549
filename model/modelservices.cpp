#include "model/modelservices.h"

#include "model/draw.h"
#include "model/entrystats.h"
#include "model/match.h"
#include "model/matchlist.h"

// Until the match lists' round order is installed: by round number, list order kept.
void TModelServices::SortMatchesByRound(TMatchList& matches) {
  std::stable_sort(matches.Data().begin(), matches.Data().end(),
                   [](const TMatch* a, const TMatch* b) { return a->RoundNr < b->RoundNr; });
}

// ---- standings ----------------------------------------------------------------------------------

void TModelServices::CalculateRanking(TDraw* draw) {
  if (draw)
    draw->DoCalculateRanking();
}

bool TModelServices::HasManualRanking(const TMatch* entryLine) {
  return entryLine && entryLine->EntryStats() && entryLine->EntryStats()->FManualRanking != 0;
}
