#pragma once

#include <cstdint>

// The sports and draw kinds the lottery's rules name.
namespace drawmakerrules {
inline constexpr int32_t SportTennis = 0, SportSquash = 1, SportBadminton = 2, SportTableTennis = 3,
                         SportJudo = 13, SportPadel = 15;

inline bool IsTennisLike(int32_t sport) {
  return sport == SportTennis || sport == SportPadel;
}

// The draw types whose seeds follow the knock-out rules: elimination, Monrad, compass,
// matchplay, continuous feed-in, AMT, ranking system and double elimination.
inline bool IsEliminationLike(int32_t drawType) {
  switch (drawType) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 10:
    case 11:
    case 14:
    case 18:
      return true;
    default:
      return false;
  }
}
}  // namespace drawmakerrules
