#include "model/modelservices.h"

#include "model/match.h"
#include "model/matchlist.h"
#include "model/tournament.h"

#include <algorithm>

// Until the match lists' round order is installed: by round number, list order kept.
void TModelServices::SortMatchesByRound(TMatchList& matches) {
  std::stable_sort(matches.Data().begin(), matches.Data().end(),
                   [](const TMatch* a, const TMatch* b) { return a->RoundNr < b->RoundNr; });
}

void TModelServices::ClassifyMatch(TTournament& tournament, TMatch* match) {
  tournament.FileMatch(match);
}

void TModelServices::ClassifyMatches(TTournament& tournament, const TMatchList& matches) {
  tournament.FileMatches(matches);
}
