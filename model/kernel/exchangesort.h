#pragma once

#include <cstdint>

// The model's exchange sort: each position against every later one, the two exchanged when
// the earlier compares greater. Not stable, and meant for comparisons that are no strict
// weak order (a parent-before-child key, a "feeds the other" key): the result is the one
// this procedure gives, which std::sort would not reproduce.
// compare(a, b) returns negative, 0 or positive; at(i) gives the item at i; exchange(i, j)
// swaps the items at i and j.
template <class At, class Exchange, class Compare>
void ExchangeSort(int32_t count, At at, Exchange exchange, Compare compare) {
  for (int32_t i = 0; i < count; ++i)
    for (int32_t j = i + 1; j < count; ++j)
      if (compare(at(i), at(j)) > 0)
        exchange(i, j);
}

// The same over a list with Items(i), Exchange(i, j) and Count().
template <class List, class Compare>
void ExchangeSortList(List& list, Compare compare) {
  ExchangeSort(
      list.Count(), [&](int32_t i) { return list.Items(i); },
      [&](int32_t i, int32_t j) { list.Exchange(i, j); }, compare);
}

// First non-zero of a chain of integer keys, as the comparers of the model read.
inline int32_t CompareInt(int64_t a, int64_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}
