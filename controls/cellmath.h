#pragma once

#include "foundation/exceptions.h"
#include "foundation/numeric.h"

#include <cstdint>

// Round(value) for positions and sizes of the cell controls: halves to the even neighbour,
// and a result outside 32 bits is a range error, as the platform's checked rounding raises.
inline int32_t RoundRange(double value) {
  int64_t rounded = Round(value);
  if (rounded < INT32_MIN || rounded > INT32_MAX)
    throw ERangeError(QStringLiteral("Range check error"));
  return int32_t(rounded);
}
