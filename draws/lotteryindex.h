#pragma once

#include <cstdint>
#include <vector>

// Where the participants of each separation value stand in a try's draw order. The halving
// searches ask how many participants of one value a range of the draw holds at every level;
// two binary searches in the value's sorted places answer that without rescanning the range.
// One key space per kind of comparison (folded, exact, secondary folded); key 0 is the empty
// value.
class TLotteryIndex {
 public:
  enum TSpace { Fold, Exact, Fold2, SpaceCount };

  // Empties the places of every value touched since the last reset.
  void Reset();
  void Insert(TSpace space, int32_t key, int32_t place);
  void Remove(TSpace space, int32_t key, int32_t place);
  // Participants of the value on places lo..hi (inclusive); 0 for an empty range.
  int32_t Count(TSpace space, int32_t key, int32_t lo, int32_t hi) const;
  // The sorted places of the value.
  const std::vector<int32_t>& Places(TSpace space, int32_t key) const;

 private:
  std::vector<std::vector<int32_t>> FPlaces[SpaceCount];
  std::vector<std::pair<TSpace, int32_t>> FTouched;
};
