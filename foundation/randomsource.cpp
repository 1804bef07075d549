#include "foundation/randomsource.h"

#include "foundation/exceptions.h"

#include <random>

namespace {
// The word of a seeded state after `word`, at place i.
uint64_t NextSeedWord(uint64_t word, int32_t i) {
  return 6364136223846793005ULL * (word ^ (word >> 62)) + uint64_t(i);
}
}  // namespace

void TMersenneTwister64::Seed(uint64_t seed) {
  FState[0] = seed;
  for (int32_t i = 1; i < StateSize; ++i)
    FState[i] = NextSeedWord(FState[i - 1], i);
  FIndex = StateSize;
}

void TMersenneTwister64::SeedFour(TMersenneTwister64* const generators[4], const uint64_t seeds[4]) {
  // Written out chain by chain, in locals: through the array the compiler reloads every
  // generator on every word and keeps the chains from overlapping.
  uint64_t a = seeds[0], b = seeds[1], c = seeds[2], d = seeds[3];
  uint64_t* const stateA = generators[0]->FState;
  uint64_t* const stateB = generators[1]->FState;
  uint64_t* const stateC = generators[2]->FState;
  uint64_t* const stateD = generators[3]->FState;
  stateA[0] = a;
  stateB[0] = b;
  stateC[0] = c;
  stateD[0] = d;
  for (int32_t i = 1; i < StateSize; ++i) {
    a = NextSeedWord(a, i);
    b = NextSeedWord(b, i);
    c = NextSeedWord(c, i);
    d = NextSeedWord(d, i);
    stateA[i] = a;
    stateB[i] = b;
    stateC[i] = c;
    stateD[i] = d;
  }
  for (int32_t g = 0; g < 4; ++g)
    generators[g]->FIndex = StateSize;
}

void TMersenneTwister64::Twist() {
  constexpr int32_t shift = 156;
  constexpr uint64_t upper = ~uint64_t(0) << 31;
  constexpr uint64_t lower = ~upper;
  constexpr uint64_t matrix = 0xB5026F5AA96619E9ULL;
  // The odd words add the matrix by a mask, not a branch: their parity is random.
  const auto mixed = [&](int32_t k, int32_t next, int32_t far) {
    const uint64_t y = (FState[k] & upper) | (FState[next] & lower);
    return FState[far] ^ (y >> 1) ^ ((uint64_t(0) - (y & 1)) & matrix);
  };
  int32_t k = 0;
  for (; k < StateSize - shift; ++k)
    FState[k] = mixed(k, k + 1, k + shift);
  for (; k < StateSize - 1; ++k)
    FState[k] = mixed(k, k + 1, k + shift - StateSize);
  FState[StateSize - 1] = mixed(StateSize - 1, 0, shift - 1);
  FIndex = 0;
}

TRandomSource::TRandomSource() : FEngine(std::random_device{}()) {}

uint32_t TRandomSource::Rejecting(uint64_t product, uint32_t range) {
  const uint32_t threshold = static_cast<uint32_t>(-range) % range;
  while (static_cast<uint32_t>(product) < threshold)
    product = (FEngine() >> 32) * static_cast<uint64_t>(range);
  return static_cast<uint32_t>(product >> 32);
}

int32_t RandomBetween(IRandomSource& source, int32_t low, int32_t high) {
  int64_t size = static_cast<int64_t>(high) - low + 1;
  if (size > INT32_MAX || size < INT32_MIN)
    throw EIntOverflow(QStringLiteral("Integer overflow"));
  if (size <= 0)
    return low;  // the platform's generator gives 0 for an empty range
  return static_cast<int32_t>(low + static_cast<int64_t>(source.Below(static_cast<uint32_t>(size))));
}
