#pragma once

#include <cstdint>

// Real to integer, halves to the even neighbour (never qRound or std::round,
// which round halves away from zero). Raises EIntOverflow outside int64.
int64_t Round(double value);

// Round to a 32-bit result; raises EIntOverflow when it does not fit.
int32_t RoundInt(double value);

// A positive power of two (1, 2, 4, ...).
constexpr bool IsPowerOfTwo(int32_t value) {
  return value > 0 && (value & (value - 1)) == 0;
}

// a / b rounded up; 0 when either is not positive.
constexpr int CeilDiv(int a, int b) {
  return b > 0 && a > 0 ? (a + b - 1) / b : 0;
}

// 32-bit arithmetic where an overflow is an error, not a wrap.
int32_t CheckedAdd(int32_t a, int32_t b);
int32_t CheckedSub(int32_t a, int32_t b);
int32_t CheckedMul(int32_t a, int32_t b);
int32_t CheckedInt32(int64_t value);
