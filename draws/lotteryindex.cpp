#include "draws/lotteryindex.h"

#include <algorithm>

namespace {
const std::vector<int32_t> NoPlaces;
}

void TLotteryIndex::Reset() {
  for (const auto& [space, key] : FTouched)
    FPlaces[space][key].clear();
  FTouched.clear();
}

void TLotteryIndex::Insert(TSpace space, int32_t key, int32_t place) {
  auto& spaces = FPlaces[space];
  if (key >= static_cast<int32_t>(spaces.size()))
    spaces.resize(key + 1);
  auto& places = spaces[key];
  if (places.empty())
    FTouched.emplace_back(space, key);
  places.insert(std::lower_bound(places.begin(), places.end(), place), place);
}

void TLotteryIndex::Remove(TSpace space, int32_t key, int32_t place) {
  auto& spaces = FPlaces[space];
  if (key >= static_cast<int32_t>(spaces.size()))
    return;
  auto& places = spaces[key];
  auto it = std::lower_bound(places.begin(), places.end(), place);
  if (it != places.end() && *it == place)
    places.erase(it);
}

int32_t TLotteryIndex::Count(TSpace space, int32_t key, int32_t lo, int32_t hi) const {
  if (hi < lo)
    return 0;
  const auto& places = Places(space, key);
  return static_cast<int32_t>(std::upper_bound(places.begin(), places.end(), hi) -
                              std::lower_bound(places.begin(), places.end(), lo));
}

const std::vector<int32_t>& TLotteryIndex::Places(TSpace space, int32_t key) const {
  const auto& spaces = FPlaces[space];
  return key >= 0 && key < static_cast<int32_t>(spaces.size()) ? spaces[key] : NoPlaces;
}
