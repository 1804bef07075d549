#pragma once

#include <cstdint>
#include <random>

// Every random choice of the program goes through one of these, so tests can seed it.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A uniform value in 0 .. range-1; 0 for a range below 1.
  virtual uint32_t Below(uint32_t range) = 0;
};

// A seeded Mersenne twister; seeded from the system at start-up. A seed gives the same
// numbers with every compiler and standard library.
class TRandomSource final : public IRandomSource {
 public:
  TRandomSource();
  explicit TRandomSource(uint64_t seed) : FEngine(seed) {}
  uint32_t Below(uint32_t range) override;

 private:
  std::mt19937_64 FEngine;
};

// A random integer from low to high inclusive: low + a value below high - low + 1.
// Raises EIntOverflow when that range does not fit in 32 bits.
int32_t RandomBetween(IRandomSource& source, int32_t low, int32_t high);
