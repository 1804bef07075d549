#pragma once

#include "model/kernel/queuelist.h"

#include <cstdint>

class TTournament;
class TMatch;

// Defers filing saved matches into the root's scheduled, unscheduled and finished lists
// until the outermost level closes, then files them all in one pass.
class TClassifyBatch {
 public:
  explicit TClassifyBatch(TTournament& tournament) : FTournament(tournament) {}
  TClassifyBatch(const TClassifyBatch&) = delete;
  TClassifyBatch& operator=(const TClassifyBatch&) = delete;

  void BeginTransaction() { ++FUpdateCount; }
  // Closes one level. The count has no floor, as the protocol has it: an unmatched Commit
  // leaves it below 0 and later matches are filed at once.
  void Commit();
  bool InTransaction() const { return FUpdateCount > 0; }
  int32_t UpdateCount() const { return FUpdateCount; }
  void Reset();

  // The matches waiting; one may stand here more than once.
  TQueueList<TMatch> MatchListSave;

 private:
  TTournament& FTournament;
  int32_t FUpdateCount = 0;
};
