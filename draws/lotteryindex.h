#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

// Where the participants of each separation value stand in a try's draw order. The halving
// searches ask how many participants of one value a range of the draw holds at every level;
// each value keeps one bit per place, so a count is a few population counts and a placement
// one bit, with nothing allocated once the first try has sized the sets. One key space per
// kind of comparison (folded, exact, secondary folded); key 0 is the empty value.
class TLotteryIndex {
 public:
  enum TSpace { Fold, Exact, Fold2, SpaceCount };

  // Empties every value for a draw order of `places` places.
  void Reset(int32_t places);
  void Insert(TSpace space, int32_t key, int32_t place);
  void Remove(TSpace space, int32_t key, int32_t place);
  // Participants of the value on places lo..hi (inclusive); 0 for an empty range.
  int32_t Count(TSpace space, int32_t key, int32_t lo, int32_t hi) const;
  // Calls `visit(place)` for every place of the value, in ascending order.
  template <class Visit>
  void ForEachPlace(TSpace space, int32_t key, const Visit& visit) const {
    const uint64_t* bits = Bits(space, key);
    if (!bits)
      return;
    for (int32_t w = 0; w < FWords; ++w)
      for (uint64_t word = bits[w]; word != 0; word &= word - 1)
        visit(w * 64 + std::countr_zero(word));
  }

 private:
  const uint64_t* Bits(TSpace space, int32_t key) const;

  int32_t FPlaces = 0;
  int32_t FWords = 0;  // words of one value's set
  std::vector<uint64_t> FBits[SpaceCount];  // value by value, FWords each
  std::vector<int32_t> FTouched[SpaceCount];  // values with places since the last reset
};

// The free places of a try's draw order by their rank in the fill order: which free place of
// a range the fill order reaches first, in a few steps however wide the range.
class TEarliestFreePlace {
 public:
  static constexpr int32_t None = INT32_MAX;
  // One rank per draw-order place, None where the place is not free.
  void Build(const std::vector<int32_t>& ranks);
  void Set(int32_t place, int32_t rank);
  // The lowest rank among places lo..hi; None when none is free.
  int32_t Earliest(int32_t lo, int32_t hi) const;

 private:
  int32_t FSize = 0;  // leaves: a power of two
  int32_t FPlaces = 0;
  std::vector<int32_t> FMin;
};
