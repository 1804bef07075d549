#include "model/vocabulary/availabilitybits.h"

#include "foundation/exceptions.h"
#include "model/kernel/bitops.h"

namespace {
void CheckBit(int bit) {
  if (bit < 0 || bit >= AvailabilityBitCount)
    throw ERangeError(QStringLiteral("Availability bit %1 out of range 0..95").arg(bit));
}
}  // namespace

void ClearAvailabilityBits(TAvailabilityBits& bits) {
  bits.fill(0);
}

void FillAvailabilityBits(TAvailabilityBits& bits) {
  bits.fill(255);
}

void IncludeAvailabilityBit(TAvailabilityBits& bits, int bit) {
  CheckBit(bit);
  bits[bit / 8] = static_cast<uint8_t>(SetBit(bits[bit / 8], bit % 8));
}

void ExcludeAvailabilityBit(TAvailabilityBits& bits, int bit) {
  CheckBit(bit);
  bits[bit / 8] = static_cast<uint8_t>(ClearBit(bits[bit / 8], bit % 8));
}

void UnionAvailabilityBits(TAvailabilityBits& bits, const TAvailabilityBits& other) {
  for (size_t i = 0; i < bits.size(); ++i)
    bits[i] |= other[i];
}

bool InAvailabilityBits(const TAvailabilityBits& bits, int bit) {
  CheckBit(bit);
  return IsBitSet(bits[bit / 8], bit % 8);
}

bool AvailabilityBitsEmpty(const TAvailabilityBits& bits) {
  for (uint8_t b : bits)
    if (b != 0)
      return false;
  return true;
}

int CountAvailabilityBits(const TAvailabilityBits& bits) {
  int count = 0;
  for (uint8_t b : bits)
    count += CountSetBits(b, 8);
  return count;
}
