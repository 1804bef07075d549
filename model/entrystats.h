#pragma once

#include <cstdint>

// The standings figures of a round-robin entry line; the manual standing is the one stored.
class TEntryStats {
 public:
  int32_t ManualRanking = 0;
};
