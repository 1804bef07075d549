#include "setup/eventwalk.h"

#include <algorithm>

TEvent* NeighbourEvent(const std::vector<TEvent*>& rows, const TEvent* current, int32_t delta) {
  const auto it = std::find(rows.begin(), rows.end(), current);
  if (it == rows.end())
    return nullptr;
  const auto target = (it - rows.begin()) + delta;
  return target >= 0 && target < std::ssize(rows) ? rows[size_t(target)] : nullptr;
}
