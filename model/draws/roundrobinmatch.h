#pragma once

#include <cstdint>
#include <utility>

// One pairing while a round-robin schedule is built: the team numbers of the home and the
// away side.
class TRoundRobinMatch {
 public:
  void SwapHomeAway() { std::swap(Team1, Team2); }

  int32_t Team1 = 0;
  int32_t Team2 = 0;
};
