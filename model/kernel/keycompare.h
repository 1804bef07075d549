#pragma once

#include "foundation/datetime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The key comparisons the entry and stage-entry orders are built from: negative, 0 or
// positive, only the sign counts.

// Floating keys (ratings, points, percentages, weights) are equal within a relative
// tolerance, so that values summed in a different order do not reorder a list.
inline int32_t CompareFloat(double a, double b, double epsilon = 1e-12) {
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * epsilon, epsilon);
  if (std::fabs(a - b) <= tolerance)
    return 0;
  return a < b ? -1 : 1;
}

// Set flags sort last.
inline int32_t CompareBooleans(bool a, bool b) {
  return a == b ? 0 : (a ? 1 : -1);
}

// Date-times exactly as stored.
inline int32_t CompareTimes(TDateTime a, TDateTime b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Dates and times at millisecond resolution.
inline int32_t CompareDateTime(TDateTime a, TDateTime b) {
  const auto ms = [](TDateTime value) { return std::llround(value * MSecsPerDay); };
  const long long x = ms(a), y = ms(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}
