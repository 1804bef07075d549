#include "model/rankings/rankinggametype.h"

#include "model/kernel/tournament.h"

int32_t NormalizeRankingGameType(const TTournament& tournament, int32_t gameType, int32_t minAge,
                                 int32_t maxAge) {
  if (gameType != 0)
    return gameType;
  bool separateDoubles = tournament.UseDoublesRanking;
  if (maxAge > 0 && maxAge < 99)
    separateDoubles = tournament.UseJuniorDoublesRanking;
  else if (minAge > 0)
    separateDoubles = tournament.UseSeniorDoublesRanking;
  return separateDoubles ? gameType : 1;
}
