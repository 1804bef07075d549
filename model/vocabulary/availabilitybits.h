#pragma once

#include <array>
#include <cstdint>

// 96 bits for one day: bit n lives in byte n div 8 at position n mod 8, least significant
// first. Either one bit per quarter hour from midnight or one per start time of a
// tournament day; what an "on" bit means is up to the holder. A plain value.
using TAvailabilityBits = std::array<uint8_t, 12>;

inline constexpr int AvailabilityBitCount = 96;

// Bit numbers outside 0..95 raise ERangeError and leave the set unchanged.
void ClearAvailabilityBits(TAvailabilityBits& bits);
void FillAvailabilityBits(TAvailabilityBits& bits);
void IncludeAvailabilityBit(TAvailabilityBits& bits, int bit);
void ExcludeAvailabilityBit(TAvailabilityBits& bits, int bit);
void UnionAvailabilityBits(TAvailabilityBits& bits, const TAvailabilityBits& other);
bool InAvailabilityBits(const TAvailabilityBits& bits, int bit);
bool AvailabilityBitsEmpty(const TAvailabilityBits& bits);
int CountAvailabilityBits(const TAvailabilityBits& bits);
