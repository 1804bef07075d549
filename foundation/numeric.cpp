#include "foundation/numeric.h"

#include "foundation/exceptions.h"

#include <cmath>
#include <limits>

namespace {
[[noreturn]] void IntOverflow() {
  throw EIntOverflow(QStringLiteral("Integer overflow"));
}
}  // namespace

int64_t Round(double value) {
  if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
    IntOverflow();
  // nearbyint honours the current rounding mode, which is round-to-nearest-even by default;
  // do it by hand so a changed FPU mode cannot alter results.
  double floor = std::floor(value);
  double diff = value - floor;
  double result = floor;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
    result = floor + 1.0;
  if (result >= 9223372036854775808.0)
    IntOverflow();
  return static_cast<int64_t>(result);
}

int32_t RoundInt(double value) {
  return CheckedInt32(Round(value));
}

int32_t CheckedInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    IntOverflow();
  return static_cast<int32_t>(value);
}

int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r))
    IntOverflow();
  return r;
}

int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r))
    IntOverflow();
  return r;
}

int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r))
    IntOverflow();
  return r;
}
