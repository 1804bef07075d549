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
// The lists' quicksort over places 0..n-1. `pass(l, r, i, j)` partitions l..r around the
// element in its middle and leaves i and j where the scans of the pass end. The smaller side
// is sorted by recursion and the larger by the loop, which bounds the stack and gives the
// same result (the two sides never meet again).
template <class Pass>
void Sort(int64_t n, const Pass& pass) {
  auto sortRange = [&](auto& self, int64_t l, int64_t r) -> void {
    while (l < r) {
      int64_t i = l;
      int64_t j = r;
      pass(l, r, i, j);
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

// One pass by scans: `start(m)` takes the element on place m as the pivot, `up(i)` gives the
// first place from i up whose element does not sort before the pivot, `down(j)` the last
// place from j down whose element does not sort after it, `exchange(i, j)` swaps two places.
template <class Start, class Up, class Down, class Exchange>
void ScanPass(int64_t l, int64_t r, int64_t& i, int64_t& j, const Start& start, const Up& up,
              const Down& down, const Exchange& exchange) {
  i = l;
  j = r;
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
}
}  // namespace indexquicksort

// The lists' quicksort: the pivot is held as an index and follows its element across an
// exchange, so the order of ties is that of this algorithm and no other.
template <class Item, class Compare>
void IndexTrackedQuickSort(std::vector<Item>& items, const Compare& compare) {
  int64_t p = 0;
  indexquicksort::Sort(static_cast<int64_t>(items.size()), [&](int64_t l, int64_t r, int64_t& i, int64_t& j) {
    indexquicksort::ScanPass(
        l, r, i, j, [&](int64_t middle) { p = middle; },
        [&](int64_t at) {
          while (compare(items[at], items[p]) < 0)
            ++at;
          return at;
        },
        [&](int64_t at) {
          while (compare(items[at], items[p]) > 0)
            --at;
          return at;
        },
        [&](int64_t a, int64_t b) {
          std::swap(items[a], items[b]);
          if (p == a)
            p = b;
          else if (p == b)
            p = a;
        });
  });
}

namespace indexquicksort {
// Keys of the sort by key with room for a block read on either side of the items' places.
struct TKeys {
  static constexpr int64_t Pad = 8;
  std::vector<int32_t> Small;  // when every key fits, or its order does
  std::vector<uint64_t> Large;
  // The insertions of keys nearly in order: the keys in order, where each came from, and the
  // items' addresses in their new order.
  std::vector<uint64_t> Inserted;
  std::vector<int32_t> From;
  std::vector<std::uintptr_t> Moved;
  // Ranges a sort started by StartByKey has still to sort, the lowest last, and the first
  // places that no pass of it moves.
  std::vector<std::pair<int64_t, int64_t>> Pending;
  int64_t Unmoved = 0;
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

// The places l..r (at most 64) as bits from l up: `ge` those whose key is not below the
// pivot, where a scan up stops, and `le` those whose key is not above it, where a scan down
// stops. The blocks read the padding beyond r.
inline void StopMasks(const int32_t* keys, int64_t l, int64_t r, int32_t pivot, uint64_t& ge, uint64_t& le) {
  const int64_t m = r - l + 1;
  uint64_t below = 0;
  uint64_t above = 0;
#ifdef __SSE2__
  const __m128i p = _mm_set1_epi32(pivot);
  for (int64_t k = 0; k < m; k += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + l + k));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + l + k + 4));
    const unsigned lt = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(v, p)))) |
                        unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(w, p)))) << 4;
    const unsigned gt = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, p)))) |
                        unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(w, p)))) << 4;
    below |= uint64_t(lt) << k;
    above |= uint64_t(gt) << k;
  }
#else
  for (int64_t k = 0; k < m; ++k) {
    below |= uint64_t(keys[l + k] < pivot) << k;
    above |= uint64_t(keys[l + k] > pivot) << k;
  }
#endif
  const uint64_t places = m == 64 ? ~uint64_t(0) : (uint64_t(1) << m) - 1;
  ge = ~below & places;
  le = ~above & places;
}

// A pass of the scans over l..r (at most 64 places) worked out from the places they stop at,
// without a branch per key. The t-th exchange pairs the t-th stop going up with the t-th going
// down. Between the places of the last exchange nothing has moved, and those two places now
// hold keys on which the scans stop: the next scan up ends at the earlier of its next stop and
// the last exchange's upper place, the next scan down at the later of its next stop and the
// last exchange's lower place. The pivot's own place is a stop either way, so the first scans
// end within l..r.
template <class Exchange>
void MaskPass(const int32_t* keys, int64_t l, int64_t r, int32_t pivot, int64_t& i, int64_t& j,
              const Exchange& exchange) {
  uint64_t ge = 0;
  uint64_t le = 0;
  StopMasks(keys, l, r, pivot, ge, le);
  int64_t a = std::countr_zero(ge);
  int64_t b = 63 - std::countl_zero(le);
  ge &= ge - 1;
  le &= ~(uint64_t(1) << b);
  while (a < b) {
    exchange(l + a, l + b);
    const int64_t nextUp = ge ? std::countr_zero(ge) : 64;
    const int64_t nextDown = le ? 63 - std::countl_zero(le) : -1;
    ge &= ge - 1;
    le &= le ? ~(uint64_t(1) << nextDown) : 0;
    const int64_t up = std::min(nextUp, b);
    b = std::max(nextDown, a);
    a = up;
  }
  // Scans that meet on one place step past it, as the scans do.
  i = l + a + (a == b);
  j = l + b - (a == b);
}

// Orders keys[0..n-1] by insertion into `inserted`, with the place each came from in `from`.
// False when two keys are equal, as the order of a tie is the quicksort's to make, or when the
// keys are so far from their order that the insertions would move more than a few per key.
inline bool InsertDistinct(const uint64_t* keys, int64_t n, std::vector<uint64_t>& inserted,
                           std::vector<int32_t>& from) {
  inserted.resize(size_t(n));
  from.resize(size_t(n));
  int64_t budget = 4 * n;
  for (int64_t k = 0; k < n; ++k) {
    const uint64_t key = keys[k];
    int64_t at = k;
    while (at > 0 && inserted[at - 1] > key) {
      inserted[at] = inserted[at - 1];
      from[at] = from[at - 1];
      --at;
    }
    budget -= k - at;
    if ((at > 0 && inserted[at - 1] == key) || budget < 0)
      return false;
    inserted[at] = key;
    from[at] = static_cast<int32_t>(k);
  }
  return true;
}
}  // namespace indexquicksort

namespace indexquicksort {
// A pass over l..r whose keys are in order: the scans stop on the pivot's run of equal keys,
// exchange it end for end up to its middle, and move nothing else, so both sides are in order
// again. `same(p, q)` tells whether places p and q hold equal keys, `reverse(first, last)`
// reverses places first..last.
template <class Same, class Reverse>
void InOrderPass(int64_t l, int64_t r, int64_t& i, int64_t& j, const Same& same, const Reverse& reverse) {
  const int64_t middle = (l + r) / 2;
  int64_t first = middle;
  int64_t last = middle;
  while (first > l && same(first - 1, middle))
    --first;
  while (last < r && same(last + 1, middle))
    ++last;
  reverse(first, last);
  // The scans meet in the run's middle; on an odd run they step past its centre.
  const int64_t half = (last - first + 2) / 2;
  i = first + half;
  j = last - half;
}

// Starts the keyed quicksort (see IndexTrackedQuickSortByKey) of `items`. Keys in order or
// nearly so, and keys too wide to fold, are sorted whole at once (true); otherwise the sort
// waits in `keys` for SettleByKey (false).
template <class T, class Key>
bool StartByKey(std::vector<T*>& items, TKeys& keys, const Key& key) {
  constexpr uint64_t limit = uint64_t(std::numeric_limits<int32_t>::max());
  const int64_t n = static_cast<int64_t>(items.size());
  keys.Pending.clear();
  keys.Unmoved = 0;
  keys.Large.resize(items.size());
  uint64_t highest = 0;
  uint32_t lowHigh = UINT32_MAX, highHigh = 0, highLow = 0;
  int64_t descents = 0;
  for (int64_t k = 0; k < n; ++k) {
    const uint64_t value = key(items[k]);
    descents += k > 0 && value < keys.Large[k - 1];
    keys.Large[k] = value;
    highest = std::max(highest, value);
    lowHigh = std::min(lowHigh, uint32_t(value >> 32));
    highHigh = std::max(highHigh, uint32_t(value >> 32));
    highLow = std::max(highLow, uint32_t(value));
  }
  if (descents == 0) {
    // Keys already in order: the sort comes to reversing runs of ties, pass by pass.
    const uint64_t* at = keys.Large.data();
    Sort(n, [&](int64_t l, int64_t r, int64_t& i, int64_t& j) {
      InOrderPass(
          l, r, i, j, [&](int64_t p, int64_t q) { return at[p] == at[q]; },
          [&](int64_t first, int64_t last) {
            std::reverse(items.begin() + first, items.begin() + last + 1);
          });
    });
    return true;
  }
  // Keys nearly in order and all different: every sort comes to the one order they have, and
  // a few insertions reach it with fewer branches than the quicksort's passes.
  if (descents <= n / 8 && InsertDistinct(keys.Large.data(), n, keys.Inserted, keys.From)) {
    keys.Moved.resize(size_t(n));
    for (int64_t k = 0; k < n; ++k)
      keys.Moved[k] = reinterpret_cast<std::uintptr_t>(items[keys.From[k]]);
    for (int64_t k = 0; k < n; ++k)
      items[k] = reinterpret_cast<T*>(keys.Moved[k]);
    return true;
  }
  const uint64_t highs = uint64_t(highHigh - lowHigh) + 1;
  const uint64_t lows = uint64_t(highLow) + 1;
  // Keys whose two halves are small fold into 31 bits in the same order: the same comparisons.
  const bool folds = highs <= limit && lows <= limit && highs * lows <= limit;
  if (highest > limit && !folds) {
    auto& large = keys.Large;
    uint64_t pivot = 0;
    Sort(n, [&](int64_t l, int64_t r, int64_t& i, int64_t& j) {
      ScanPass(
          l, r, i, j, [&](int64_t middle) { pivot = large[middle]; },
          [&](int64_t at) {
            while (large[at] < pivot)
              ++at;
            return at;
          },
          [&](int64_t at) {
            while (large[at] > pivot)
              --at;
            return at;
          },
          [&](int64_t a, int64_t b) {
            std::swap(large[a], large[b]);
            std::swap(items[a], items[b]);
          });
    });
    return true;
  }
  keys.Small.assign(size_t(n + 2 * TKeys::Pad), 0);
  int32_t* at = keys.Small.data() + TKeys::Pad;
  if (highest <= limit)
    for (int64_t k = 0; k < n; ++k)
      at[k] = static_cast<int32_t>(keys.Large[k]);
  else
    for (int64_t k = 0; k < n; ++k)
      at[k] =
          static_cast<int32_t>((uint32_t(keys.Large[k] >> 32) - lowHigh) * lows + uint32_t(keys.Large[k]));
  if (n > 1)
    keys.Pending.emplace_back(0, n - 1);
  // First places whose keys rise strictly and stay below every later key are never moved: a
  // scan up passes them, as they are below any pivot from beyond them, and one from among
  // them meets the scan down on the pivot itself. They are final before any pass.
  int64_t rising = 1;
  while (rising < n && keys.Large[rising - 1] < keys.Large[rising])
    ++rising;
  uint64_t later = UINT64_MAX;
  for (int64_t k = rising; k < n; ++k)
    later = std::min(later, keys.Large[k]);
  while (keys.Unmoved < rising && keys.Large[keys.Unmoved] < later)
    ++keys.Unmoved;
  return false;
}

// Runs the sort StartByKey left waiting until places 0..k are final. The ranges still to sort
// wait lowest on top, and every place below the lowest of them is final: the two sides of a
// pass never meet again, so sorting the lower first gives the same order as any other way.
template <class T>
void SettleByKey(std::vector<T*>& items, TKeys& keys, int64_t k) {
  if (k < keys.Unmoved)
    return;
  int32_t* at = keys.Small.data() + TKeys::Pad;
  auto exchange = [&](int64_t a, int64_t b) {
    std::swap(at[a], at[b]);
    std::swap(items[a], items[b]);
  };
  while (!keys.Pending.empty() && keys.Pending.back().first <= k) {
    const auto [l, r] = keys.Pending.back();
    keys.Pending.pop_back();
    if (r - l == 1) {
      // Two places, the pivot the first: the scans exchange them when the second is not above
      // it, ties included. Chosen without a branch, as the outcome is a coin toss.
      const int32_t first = at[l];
      const int32_t second = at[r];
      T* firstItem = items[l];
      T* secondItem = items[r];
      const bool exchanged = second <= first;
      at[l] = exchanged ? second : first;
      at[r] = exchanged ? first : second;
      items[l] = exchanged ? secondItem : firstItem;
      items[r] = exchanged ? firstItem : secondItem;
      continue;
    }
    int64_t i = l;
    int64_t j = r;
    const int32_t pivot = at[(l + r) / 2];
    if (r - l < 64)
      MaskPass(at, l, r, pivot, i, j, exchange);
    else
      ScanPass(
          l, r, i, j, [](int64_t) {}, [&](int64_t from) { return ScanUp(at, from, pivot); },
          [&](int64_t from) { return ScanDown(at, from, pivot); }, exchange);
    if (i < r)
      keys.Pending.emplace_back(i, r);
    if (l < j)
      keys.Pending.emplace_back(l, j);
  }
}
}  // namespace indexquicksort

// The same quicksort on a key worked out once per item. The pivot follows its element, so a
// pass compares with the key of the element in the middle when the pass starts; for keys that
// order as `compare` would, the order, ties included, is that of IndexTrackedQuickSort with
// `compare`, and the comparisons read a compact array instead of the items. `keys` keeps its
// memory between calls.
template <class T, class Key>
void IndexTrackedQuickSortByKey(std::vector<T*>& items, indexquicksort::TKeys& keys, const Key& key) {
  if (!indexquicksort::StartByKey(items, keys, key))
    indexquicksort::SettleByKey(items, keys, static_cast<int64_t>(items.size()) - 1);
}
