#pragma once

#include "links/livescore/livecollection.h"
#include "links/livescore/score.h"
#include "links/livescore/statistic.h"

#include <cstdint>

namespace livescore {

class TGames;
class TSet;

// One game of a set (for squash, badminton and table tennis one game of the match): its
// point scores and the games won by each team in the set up to and including it.
// Game types: 1 with advantage, 2 without (deciding point at 40-40), 3 tie-break to 7,
// 4 tie-break to 10; other types count points and never complete.
class TGame {
 public:
  explicit TGame(TGames* collection) : FCollection(collection), FScores(this) {}
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  int32_t GameType = 1;
  int32_t Winner = 0;
  int32_t Team1Points = 0;
  int32_t Team2Points = 0;
  TStatistic Team1Stats;
  TStatistic Team2Stats;

  TScores& Scores() { return FScores; }
  const TScores& Scores() const { return FScores; }
  TScore* LastScore() const { return FScores.Last(); }
  bool IsTieBreak() const { return GameType == 3 || GameType == 4; }

  void Assign(const TGame& source);

  // From the last entry; false for a game without entries.
  bool Finished() const;
  // Winner and running game counts, then the set's winner.
  void CheckWinnerStatus();
  void CalculateStats();

  TGames* Collection() const { return FCollection; }
  TSet* ParentSet() const;
  TGame* Previous() const;

 private:
  TGames* FCollection;
  TScores FScores;
};

class TGames : public TLiveCollection<TGames, TGame, TSet> {
 public:
  using TLiveCollection::TLiveCollection;
  TSet* ParentSet() const { return Parent(); }
};

}  // namespace livescore
