#pragma once

#include <cstdint>

// The standings record of a round-robin entry line: the figures the standings compute for
// the line and the place given by hand. Everything but FManualRanking is recomputed on
// every calculation.
class TEntryStats {
 public:
  // The place shown: the one given by hand when set, else the calculated one.
  int32_t GetRanking() const { return FManualRanking != 0 ? FManualRanking : FCalcRanking; }
  int32_t Ranking() const { return GetRanking(); }

  int32_t FMatchesLost = 0;
  int32_t FMatchesWon = 0;
  int32_t FMatchPoints = 0;
  int32_t FSortValue = 0;
  int32_t FMatchesDraw = 0;
  int32_t FSetSaldo = 0;
  int32_t FGameSaldo = 0;
  int32_t FGamesFor = 0;
  int32_t FGamesAgainst = 0;
  int32_t FNumPlayed = 0;
  double FGameRatio = 0;
  double FSetRatio = 0;
  int32_t FManualRanking = 0;
  int32_t FCalcRanking = 0;
  int32_t FSetsAgainst = 0;
  int32_t FSetsFor = 0;
  int32_t FTeamSetsFor = 0;
  int32_t FTeamGamesAgainst = 0;
  int32_t FTeamSetsAgainst = 0;
  int32_t FTeamGamesFor = 0;
  int32_t FPenaltyPoints = 0;
  double FSetPercentage = 0;
  double FGamePercentage = 0;
  int32_t FPartijPuntenVoor = 0;
  int32_t FPartijPuntenTegen = 0;
  int32_t FPenaltyPointsRubbers = 0;
  int32_t FBHZ = 0;
  double FMatchPercentage = 0;
  int32_t TempFor = 0;
  int32_t TempAgainst = 0;
};
