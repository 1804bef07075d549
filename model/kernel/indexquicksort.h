#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The lists' quicksort: the pivot is held as an index and follows its element across an
// exchange, so the order of ties is that of this algorithm and no other. The smaller side
// is sorted by recursion and the larger by the loop, which bounds the stack and gives the
// same result (the two sides never meet again).
template <class T, class Compare>
void IndexTrackedQuickSort(std::vector<T*>& items, const Compare& compare) {
  if (items.size() <= 1)
    return;
  auto sortRange = [&](auto& self, int64_t l, int64_t r) -> void {
    while (l < r) {
      int64_t i = l;
      int64_t j = r;
      int64_t p = (l + r) / 2;
      do {
        while (compare(items[i], items[p]) < 0)
          ++i;
        while (compare(items[j], items[p]) > 0)
          --j;
        if (i <= j) {
          if (i != j)
            std::swap(items[i], items[j]);
          if (p == i)
            p = j;
          else if (p == j)
            p = i;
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
  sortRange(sortRange, 0, static_cast<int64_t>(items.size()) - 1);
}
