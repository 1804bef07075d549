#include "draws/lotteryindex.h"

#include <algorithm>

void TLotteryIndex::Reset(int32_t places) {
  const int32_t words = std::max(0, (places + 63) / 64);
  if (words != FWords) {
    for (auto& bits : FBits)
      bits.clear();
    for (auto& touched : FTouched)
      touched.clear();
    FWords = words;
  }
  FPlaces = places;
  for (int32_t space = 0; space < SpaceCount; ++space) {
    for (int32_t key : FTouched[space])
      std::fill_n(FBits[space].begin() + size_t(key) * size_t(FWords), FWords, 0);
    FTouched[space].clear();
  }
}

void TLotteryIndex::Insert(TSpace space, int32_t key, int32_t place) {
  if (key < 0 || place < 0 || place >= FPlaces)
    return;
  auto& bits = FBits[space];
  const size_t first = size_t(key) * size_t(FWords);
  if (first + size_t(FWords) > bits.size())
    bits.resize(first + size_t(FWords), 0);
  uint64_t* set = bits.data() + first;
  if (std::all_of(set, set + FWords, [](uint64_t w) { return w == 0; }))
    FTouched[space].push_back(key);
  set[place / 64] |= uint64_t(1) << (place % 64);
}

void TLotteryIndex::Remove(TSpace space, int32_t key, int32_t place) {
  if (key < 0 || place < 0 || place >= FPlaces)
    return;
  auto& bits = FBits[space];
  const size_t first = size_t(key) * size_t(FWords);
  if (first + size_t(FWords) > bits.size())
    return;
  bits[first + size_t(place / 64)] &= ~(uint64_t(1) << (place % 64));
}

const uint64_t* TLotteryIndex::Bits(TSpace space, int32_t key) const {
  const auto& bits = FBits[space];
  const size_t first = size_t(key) * size_t(FWords);
  if (key < 0 || FWords == 0 || first + size_t(FWords) > bits.size())
    return nullptr;
  return bits.data() + first;
}

int32_t TLotteryIndex::Count(TSpace space, int32_t key, int32_t lo, int32_t hi) const {
  lo = std::max(lo, 0);
  hi = std::min(hi, FPlaces - 1);
  const uint64_t* bits = Bits(space, key);
  if (hi < lo || !bits)
    return 0;
  const int32_t first = lo / 64, last = hi / 64;
  const uint64_t low = ~uint64_t(0) << (lo % 64);
  const uint64_t high = ~uint64_t(0) >> (63 - hi % 64);
  if (first == last)
    return std::popcount(bits[first] & low & high);
  int32_t n = std::popcount(bits[first] & low) + std::popcount(bits[last] & high);
  for (int32_t w = first + 1; w < last; ++w)
    n += std::popcount(bits[w]);
  return n;
}

void TEarliestFreePlace::Build(const std::vector<int32_t>& ranks) {
  FPlaces = static_cast<int32_t>(ranks.size());
  FSize = 1;
  while (FSize < FPlaces)
    FSize *= 2;
  FMin.assign(size_t(2 * FSize), None);
  std::copy(ranks.begin(), ranks.end(), FMin.begin() + FSize);
  for (int32_t node = FSize - 1; node >= 1; --node)
    FMin[node] = std::min(FMin[2 * node], FMin[2 * node + 1]);
}

void TEarliestFreePlace::Set(int32_t place, int32_t rank) {
  if (place < 0 || place >= FPlaces)
    return;
  int32_t node = FSize + place;
  FMin[node] = rank;
  for (node /= 2; node >= 1; node /= 2)
    FMin[node] = std::min(FMin[2 * node], FMin[2 * node + 1]);
}

int32_t TEarliestFreePlace::Earliest(int32_t lo, int32_t hi) const {
  lo = std::max(lo, 0);
  hi = std::min(hi, FPlaces - 1);
  int32_t best = None;
  for (int32_t l = lo + FSize, r = hi + FSize + 1; l < r; l /= 2, r /= 2) {
    if (l & 1)
      best = std::min(best, FMin[l++]);
    if (r & 1)
      best = std::min(best, FMin[--r]);
  }
  return best;
}
