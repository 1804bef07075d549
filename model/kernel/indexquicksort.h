#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace indexquicksort {
// The passes of the lists' quicksort over places 0..n-1: `start(m)` opens a pass whose pivot
// is the element on place m, `up(i)` gives the first place from i up whose element does not
// sort before the pivot, `down(j)` the last place from j down whose element does not sort
// after it, `exchange(i, j)` swaps two places. The smaller side is sorted by recursion and the
// larger by the loop, which bounds the stack and gives the same result (the two sides never
// meet again).
template <class Start, class Up, class Down, class Exchange>
void Sort(int64_t n, const Start& start, const Up& up, const Down& down, const Exchange& exchange) {
  auto sortRange = [&](auto& self, int64_t l, int64_t r) -> void {
    while (l < r) {
      int64_t i = l;
      int64_t j = r;
      start((l + r) / 2);
      do {
        i = up(i);
        j = down(j);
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
      [&](int64_t i) {
        while (compare(items[i], items[p]) < 0)
          ++i;
        return i;
      },
      [&](int64_t j) {
        while (compare(items[j], items[p]) > 0)
          --j;
        return j;
      },
      [&](int64_t i, int64_t j) {
        std::swap(items[i], items[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
      });
}

namespace indexquicksort {
// Keys of the sort by key with room for a block read on either side of the items' places.
struct TKeys {
  static constexpr int64_t Pad = 4;
  std::vector<int32_t> Small;  // when every key fits, or its order does
  std::vector<uint64_t> Large;
};

// The first place from i up whose key is not below the pivot, and the last place from j down
// whose key is not above it: the scans of a pass, four keys at a time where the processor
// offers it. Both stop within the pass's places, as the one-key scans do; the blocks only
// read the padding beyond them.
inline int64_t ScanUp(const int32_t* keys, int64_t i, int32_t pivot) {
#ifdef __SSE2__
  const __m128i p = _mm_set1_epi32(pivot);
  for (;; i += 4) {
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + i));
    const unsigned below = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(k, p))));
    if (below != 0xF)
      return i + std::countr_one(below);
  }
#else
  while (keys[i] < pivot)
    ++i;
  return i;
#endif
}

inline int64_t ScanDown(const int32_t* keys, int64_t j, int32_t pivot) {
#ifdef __SSE2__
  const __m128i p = _mm_set1_epi32(pivot);
  for (;; j -= 4) {
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + j - 3));
    const unsigned notAbove = ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(k, p)))) & 0xF;
    if (notAbove != 0)
      return j - 3 + std::bit_width(notAbove) - 1;
  }
#else
  while (keys[j] > pivot)
    --j;
  return j;
#endif
}
}  // namespace indexquicksort

// The same quicksort on a key worked out once per item. The pivot follows its element, so a
// pass compares with the key of the element in the middle when the pass starts; for keys that
// order as `compare` would, the order, ties included, is that of IndexTrackedQuickSort with
// `compare`, and the comparisons read a compact array instead of the items. `keys` keeps its
// memory between calls.
template <class T, class Key>
void IndexTrackedQuickSortByKey(std::vector<T*>& items, indexquicksort::TKeys& keys, const Key& key) {
  constexpr int64_t pad = indexquicksort::TKeys::Pad;
  constexpr uint64_t limit = uint64_t(std::numeric_limits<int32_t>::max());
  const int64_t n = static_cast<int64_t>(items.size());
  keys.Large.resize(items.size());
  uint64_t highest = 0;
  uint32_t lowHigh = UINT32_MAX, highHigh = 0, highLow = 0;
  for (int64_t k = 0; k < n; ++k) {
    const uint64_t value = key(items[k]);
    keys.Large[k] = value;
    highest = std::max(highest, value);
    lowHigh = std::min(lowHigh, uint32_t(value >> 32));
    highHigh = std::max(highHigh, uint32_t(value >> 32));
    highLow = std::max(highLow, uint32_t(value));
  }
  const uint64_t highs = uint64_t(highHigh - lowHigh) + 1;
  const uint64_t lows = uint64_t(highLow) + 1;
  // Keys whose two halves are small fold into 31 bits in the same order: the same comparisons.
  const bool folds = highs <= limit && lows <= limit && highs * lows <= limit;
  if (highest > limit && !folds) {
    auto& large = keys.Large;
    uint64_t pivot = 0;
    indexquicksort::Sort(
        n, [&](int64_t middle) { pivot = large[middle]; },
        [&](int64_t i) {
          while (large[i] < pivot)
            ++i;
          return i;
        },
        [&](int64_t j) {
          while (large[j] > pivot)
            --j;
          return j;
        },
        [&](int64_t i, int64_t j) {
          std::swap(large[i], large[j]);
          std::swap(items[i], items[j]);
        });
    return;
  }
  keys.Small.assign(size_t(n + 2 * pad), 0);
  int32_t* at = keys.Small.data() + pad;
  if (highest <= limit)
    for (int64_t k = 0; k < n; ++k)
      at[k] = static_cast<int32_t>(keys.Large[k]);
  else
    for (int64_t k = 0; k < n; ++k)
      at[k] = static_cast<int32_t>((uint32_t(keys.Large[k] >> 32) - lowHigh) * lows + uint32_t(keys.Large[k]));
  int32_t pivot = 0;
  indexquicksort::Sort(
      n, [&](int64_t middle) { pivot = at[middle]; },
      [&](int64_t i) { return indexquicksort::ScanUp(at, i, pivot); },
      [&](int64_t j) { return indexquicksort::ScanDown(at, j, pivot); },
      [&](int64_t i, int64_t j) {
        std::swap(at[i], at[j]);
        std::swap(items[i], items[j]);
      });
}
