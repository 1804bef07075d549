#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace indexquicksort {
// The passes of the lists' quicksort over places 0..n-1: `start(m)` opens a pass whose pivot
// is the element on place m, `below(i)` / `above(i)` tell whether place i's element sorts
// before / after the pivot, `exchange(i, j)` swaps two places. The smaller side is sorted by
// recursion and the larger by the loop, which bounds the stack and gives the same result (the
// two sides never meet again).
template <class Start, class Below, class Above, class Exchange>
void Sort(int64_t n, const Start& start, const Below& below, const Above& above, const Exchange& exchange) {
  auto sortRange = [&](auto& self, int64_t l, int64_t r) -> void {
    while (l < r) {
      int64_t i = l;
      int64_t j = r;
      start((l + r) / 2);
      do {
        while (below(i))
          ++i;
        while (above(j))
          --j;
        if (i <= j) {
          if (i != j)
            exchange(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      if (j - l < r - i) {
        if (l < j)
          self(self, l, j);
        l = i;
      } else {
        if (i < r)
          self(self, i, r);
        r = j;
      }
    }
  };
  if (n > 1)
    sortRange(sortRange, 0, n - 1);
}
}  // namespace indexquicksort

// The lists' quicksort: the pivot is held as an index and follows its element across an
// exchange, so the order of ties is that of this algorithm and no other.
template <class Item, class Compare>
void IndexTrackedQuickSort(std::vector<Item>& items, const Compare& compare) {
  int64_t p = 0;
  indexquicksort::Sort(
      static_cast<int64_t>(items.size()), [&](int64_t middle) { p = middle; },
      [&](int64_t i) { return compare(items[i], items[p]) < 0; },
      [&](int64_t j) { return compare(items[j], items[p]) > 0; },
      [&](int64_t i, int64_t j) {
        std::swap(items[i], items[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
      });
}

// The same quicksort on a key worked out once per item. The pivot follows its element, so a
// pass compares with the key of the element in the middle when the pass starts; for keys that
// order as `compare` would, the order, ties included, is that of IndexTrackedQuickSort with
// `compare`, and the comparisons read a compact array instead of the items. `keys` keeps its
// memory between calls.
template <class T, class Key>
void IndexTrackedQuickSortByKey(std::vector<T*>& items, std::vector<uint64_t>& keys, const Key& key) {
  keys.resize(items.size());
  for (size_t k = 0; k < items.size(); ++k)
    keys[k] = key(items[k]);
  uint64_t pivot = 0;
  indexquicksort::Sort(
      static_cast<int64_t>(items.size()), [&](int64_t middle) { pivot = keys[middle]; },
      [&](int64_t i) { return keys[i] < pivot; }, [&](int64_t j) { return keys[j] > pivot; },
      [&](int64_t i, int64_t j) {
        std::swap(keys[i], keys[j]);
        std::swap(items[i], items[j]);
      });
}
