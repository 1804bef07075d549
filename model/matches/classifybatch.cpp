#include "model/matches/classifybatch.h"

#include "model/kernel/tournament.h"
#include "model/matches/match.h"

void TClassifyBatch::Commit() {
  --FUpdateCount;
  if (FUpdateCount > 0 || MatchListSave.IsEmpty())
    return;
  TMatchList matches;
  matches.Data() = MatchListSave.Data();
  MatchListSave.Clear();  // emptied first: filing may save, and saves must not land here
  FTournament.ClassifyMatches(matches);
}

void TClassifyBatch::Reset() {
  FUpdateCount = 0;
  MatchListSave.Clear();
}
