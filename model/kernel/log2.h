#pragma once

#include <cstdint>

// Integer base-2 logarithms for draw sizes. Floating log2 is avoided on purpose: sizes
// such as 2^k must give exactly k, whatever the platform's rounding.

// The smallest c with 2^c >= value; 0 for values of 1 and below.
inline int32_t CeilLog2(int32_t value) {
  int32_t result = 0;
  while (result < 31 && (int64_t{1} << result) < value)
    ++result;
  return result;
}

// The largest f with 2^f <= value; 0 for values of 1 and below.
inline int32_t FloorLog2(int32_t value) {
  int32_t result = 0;
  while (result < 30 && (int64_t{2} << result) <= value)
    ++result;
  return result;
}

// log2(value) rounded to the nearest integer; 0 for values of 1 and below. log2 lies exactly
// half-way between f and f + 1 only when value² = 2^(2f+1), which no integer satisfies, so
// comparing squares decides without ties.
inline int32_t RoundLog2(int32_t value) {
  if (value <= 1)
    return 0;
  const int32_t f = FloorLog2(value);
  const int64_t square = int64_t{value} * value;
  return square >= (int64_t{1} << (2 * f + 1)) ? f + 1 : f;
}
