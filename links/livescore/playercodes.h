#pragma once

#include <cstdint>

// The live links name players by one-byte codes: 11, 12, 13 the players of team 1, 21, 22,
// 23 those of team 2, 0 nobody.
namespace livescore {

inline bool IsTeam1Player(int32_t code) {
  return code >= 11 && code <= 13;
}
inline bool IsTeam2Player(int32_t code) {
  return code >= 21 && code <= 23;
}
// 1 or 2 for a player's team, 0 for any other code.
inline int32_t TeamOfPlayer(int32_t code) {
  return IsTeam1Player(code) ? 1 : IsTeam2Player(code) ? 2 : 0;
}
// The other player of a pair: 11 and 12, 21 and 22; 0 for any other code.
inline int32_t PartnerOf(int32_t code) {
  switch (code) {
    case 11:
      return 12;
    case 12:
      return 11;
    case 21:
      return 22;
    case 22:
      return 21;
    default:
      return 0;
  }
}

// The side of the court the camera films from.
enum TCameraPosition : int32_t { cpLeft = 0, cpRight = 1 };

// Scoreboard input is not trusted to stay small: sums wrap instead of overflowing.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return int32_t(uint32_t(a) + uint32_t(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
  return int32_t(uint32_t(a) - uint32_t(b));
}

}  // namespace livescore
