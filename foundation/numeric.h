#pragma once

#include <cstdint>

// Real to integer, halves to the even neighbour (never qRound or std::round,
// which round halves away from zero). Raises EIntOverflow outside int64.
int64_t Round(double value);

// Round to a 32-bit result; raises EIntOverflow when it does not fit.
int32_t RoundInt(double value);

// 32-bit arithmetic where an overflow is an error, not a wrap.
int32_t CheckedAdd(int32_t a, int32_t b);
int32_t CheckedSub(int32_t a, int32_t b);
int32_t CheckedMul(int32_t a, int32_t b);
int32_t CheckedInt32(int64_t value);
