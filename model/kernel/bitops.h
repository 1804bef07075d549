#pragma once

#include <cstdint>

// Single-bit operations on 32-bit sets. Only the lowest five bits of the bit number
// count, so bit 32 is bit 0 again; callers that need a range check make it themselves.
bool IsBitSet(int32_t value, int bit);
int32_t SetBit(int32_t value, int bit);
int32_t ClearBit(int32_t value, int bit);

// How many of the lowest n bits are 1; n below 1 counts nothing, above 32 counts all.
int CountSetBits(int32_t value, int n);
