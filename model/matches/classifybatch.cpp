#include "model/classifybatch.h"

#include "model/match.h"
#include "model/tournament.h"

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
