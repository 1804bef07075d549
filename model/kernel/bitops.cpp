#include "model/kernel/bitops.h"

#include <bit>

namespace {
uint32_t Mask(int bit) {
  return uint32_t{1} << (static_cast<unsigned>(bit) & 31u);
}
}  // namespace

bool IsBitSet(int32_t value, int bit) {
  return (static_cast<uint32_t>(value) & Mask(bit)) != 0;
}

int32_t SetBit(int32_t value, int bit) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) | Mask(bit));
}

int32_t ClearBit(int32_t value, int bit) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) & ~Mask(bit));
}

int CountSetBits(int32_t value, int n) {
  if (n <= 0)
    return 0;
  uint32_t bits = static_cast<uint32_t>(value);
  if (n < 32)
    bits &= (uint32_t{1} << n) - 1;
  return std::popcount(bits);
}
