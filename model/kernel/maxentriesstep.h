#pragma once

#include "model/kernel/exchangesort.h"

#include <cstdint>

// The step of a list of steps by MaxEntries (draw-format and seeding-rule items) that holds
// `numEntries` entries: the list is exchange-sorted by MaxEntries (it stays sorted), then the
// first with MaxEntries at least `numEntries` is taken; none below 2 entries or beyond all.
template <class List>
auto FindMaxEntriesStep(List& list, int32_t numEntries) -> decltype(list.Items(0)) {
  ExchangeSortList(list,
                   [](const auto* a, const auto* b) { return CompareInt(a->MaxEntries, b->MaxEntries); });
  if (numEntries < 2)
    return nullptr;
  for (auto* item : list)
    if (item->MaxEntries >= numEntries)
      return item;
  return nullptr;
}
