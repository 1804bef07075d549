#pragma once

#include <cstdint>

// Every random choice of the program goes through one of these, so tests can seed it.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A uniform value in 0 .. range-1; 0 for a range below 1.
  virtual uint32_t Below(uint32_t range) = 0;
};

// The 64-bit Mersenne twister (the numbers of std::mt19937_64 for the same seed), written out
// so that a generator can be seeded again in place and its state renewed without a branch
// per word: the draw maker seeds one for every try.
class TMersenneTwister64 {
 public:
  explicit TMersenneTwister64(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed);
  // Seeds four generators at once. Seeding is a chain of dependent multiplications; four
  // chains side by side take little longer than one.
  static void SeedFour(TMersenneTwister64* const generators[4], const uint64_t seeds[4]);
  uint64_t operator()() {
    if (FIndex >= StateSize)
      Twist();
    uint64_t z = FState[FIndex++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    return z ^ (z >> 43);
  }

 private:
  static constexpr int32_t StateSize = 312;
  void Twist();

  uint64_t FState[StateSize];
  int32_t FIndex = StateSize;
};

// A seeded Mersenne twister; seeded from the system at start-up. A seed gives the same
// numbers with every compiler and standard library.
class TRandomSource final : public IRandomSource {
 public:
  TRandomSource();
  explicit TRandomSource(uint64_t seed) : FEngine(seed) {}
  // The numbers of TRandomSource(seed), without making a new generator.
  void Reseed(uint64_t seed) { FEngine.Seed(seed); }
  // The same for four sources at once.
  static void ReseedFour(TRandomSource* const sources[4], const uint64_t seeds[4]) {
    TMersenneTwister64* const engines[4] = {&sources[0]->FEngine, &sources[1]->FEngine, &sources[2]->FEngine,
                                            &sources[3]->FEngine};
    TMersenneTwister64::SeedFour(engines, seeds);
  }
  uint32_t Below(uint32_t range) override {
    if (range < 1)
      return 0;
    // Multiply-shift with rejection of the few biased values, written out because
    // std::uniform_int_distribution maps differently on every standard library: a seed must
    // give the same numbers wherever the program runs.
    const uint64_t product = (FEngine() >> 32) * static_cast<uint64_t>(range);
    if (static_cast<uint32_t>(product) < range)
      return Rejecting(product, range);
    return static_cast<uint32_t>(product >> 32);
  }

 private:
  uint32_t Rejecting(uint64_t product, uint32_t range);

  TMersenneTwister64 FEngine;
};

// A random integer from low to high inclusive: low + a value below high - low + 1.
// Raises EIntOverflow when that range does not fit in 32 bits.
int32_t RandomBetween(IRandomSource& source, int32_t low, int32_t high);
