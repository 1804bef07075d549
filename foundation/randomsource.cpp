#include "foundation/randomsource.h"

#include "foundation/exceptions.h"

TRandomSource::TRandomSource() : FEngine(std::random_device{}()) {}

uint32_t TRandomSource::Below(uint32_t range) {
  if (range < 1)
    return 0;
  return std::uniform_int_distribution<uint32_t>(0, range - 1)(FEngine);
}

int32_t RandomBetween(IRandomSource& source, int32_t low, int32_t high) {
  int64_t size = static_cast<int64_t>(high) - low + 1;
  if (size > INT32_MAX || size < INT32_MIN)
    throw EIntOverflow(QStringLiteral("Integer overflow"));
  if (size <= 0)
    return low;  // the platform's generator gives 0 for an empty range
  return static_cast<int32_t>(low + static_cast<int64_t>(source.Below(static_cast<uint32_t>(size))));
}
