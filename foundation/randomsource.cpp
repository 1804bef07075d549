#include "foundation/randomsource.h"

#include "foundation/exceptions.h"

TRandomSource::TRandomSource() : FEngine(std::random_device{}()) {}

uint32_t TRandomSource::Below(uint32_t range) {
  if (range < 1)
    return 0;
  // Multiply-shift with rejection of the few biased values, written out because
  // std::uniform_int_distribution maps differently on every standard library: a seed must
  // give the same numbers wherever the program runs.
  uint64_t product = (FEngine() >> 32) * static_cast<uint64_t>(range);
  if (static_cast<uint32_t>(product) < range) {
    const uint32_t threshold = static_cast<uint32_t>(-range) % range;
    while (static_cast<uint32_t>(product) < threshold)
      product = (FEngine() >> 32) * static_cast<uint64_t>(range);
  }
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
