#include "model/draws/drawgenerator.h"
#include "model/kernel/log2.h"

#include "foundation/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int32_t kConsolation = 100000;

std::vector<int32_t> NaturalOrder(int32_t matches) {
  std::vector<int32_t> order(std::max(matches, 0));
  for (int32_t i = 0; i < matches; ++i)
    order[i] = i + 1;
  return order;
}

// Reverses each of `parts` equal parts; a part of one match or less stays.
void ReverseParts(std::vector<int32_t>& order, int32_t parts) {
  const int32_t length = static_cast<int32_t>(order.size()) / parts;
  if (length <= 1)
    return;
  for (int32_t i = 0; i < parts; ++i)
    std::reverse(order.begin() + i * length, order.begin() + (i + 1) * length);
}

std::vector<int32_t> FeedInOrder(int32_t matches, int32_t v) {
  std::vector<int32_t> order = NaturalOrder(matches);
  auto in = [v](std::initializer_list<int32_t> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
  };
  if (in({1, 3, 5, 7, 9, 11}))
    ReverseParts(order, 1);
  if (in({2, 3, 4, 6, 8, 10}))
    ReverseParts(order, 2);
  if (in({5, 7, 9, 11}))
    ReverseParts(order, 4);
  if (in({4, 6, 8, 10}))
    ReverseParts(order, 8);
  if (in({5, 7, 9, 11}))
    ReverseParts(order, 16);
  if (in({6, 8, 10}))
    ReverseParts(order, 32);
  if (in({7, 9, 11}))
    ReverseParts(order, 64);
  return order;
}

// Pairs of main matches swapped (2, 1, 4, 3, ...).
std::vector<int32_t> PairsSwapped(int32_t matches) {
  std::vector<int32_t> order = NaturalOrder(matches);
  for (size_t i = 0; i + 1 < order.size(); i += 2)
    std::swap(order[i], order[i + 1]);
  return order;
}

std::vector<int32_t> RepechageOrder(int32_t size, int32_t width) {
  const int32_t matches = width / 2;
  if (size == 8 || size == 16 || size == 32 || size == 64) {
    if (width == 4)
      return {2, 1};
    if (size == 16 && width == 8)
      return PairsSwapped(matches);
    if (size == 32 && width == 16) {
      std::vector<int32_t> order = NaturalOrder(matches);
      ReverseParts(order, 2);
      return order;
    }
    if (size == 64 && width == 16)
      return PairsSwapped(matches);
    if (size == 64 && width == 32) {
      std::vector<int32_t> order = NaturalOrder(matches);
      ReverseParts(order, 2);
      return order;
    }
  }
  return NaturalOrder(matches);
}
}  // namespace

// Levels from 1 outward over the widths smallest, 2·smallest, ... aSize/2: a width without
// feed is one plain level; a fed width is a feed level (its even positions take the losers of
// the main round of that width) followed by a plain level.
void TDrawGenerator::AddFeedInLayout(int32_t aSize, int32_t smallestWidth,
                                     const std::function<bool(int32_t)>& isFed,
                                     const std::function<std::vector<int32_t>(int32_t)>& feedOrder) {
  struct Level {
    int32_t width;
    bool feed;
  };
  std::vector<Level> levels{{0, false}};  // index 0 unused: levels count from 1
  for (int32_t w = smallestWidth; w <= aSize / 2; w *= 2) {
    if (isFed(w))
      levels.push_back({w, true});
    levels.push_back({w, false});
  }
  const int32_t outer = static_cast<int32_t>(levels.size()) - 1;
  const int32_t lines = (CeilLog2(aSize) + 1) * 1000;
  for (int32_t l = 1; l <= outer; ++l) {
    const Level& level = levels[l];
    const std::vector<int32_t> order = level.feed ? feedOrder(level.width) : std::vector<int32_t>{};
    const int32_t mainLevel = (CeilLog2(level.width) + 1) * 1000;
    for (int32_t p = 1; p <= level.width; ++p) {
      int32_t winnerTo = 0;
      if (l > 1) {
        const Level& next = levels[l - 1];
        const int32_t index = next.feed && next.width == level.width ? 2 * ((p + 1) / 2) - 1 : (p + 1) / 2;
        winnerTo = kConsolation + (l - 1) * 1000 + index;
      }
      int32_t source1 = 0, source2 = 0;
      if (level.feed) {
        if (p % 2 == 1) {
          source1 = kConsolation + (l + 1) * 1000 + p;
          source2 = source1 + 1;
        } else if (p / 2 - 1 < static_cast<int32_t>(order.size())) {
          const int32_t m = order[p / 2 - 1];
          source1 = mainLevel + 2 * m - 1;
          source2 = source1 + 1;
        }
      } else if (l == outer) {
        source1 = lines + 2 * p - 1;
        source2 = source1 + 1;
      } else {
        source1 = kConsolation + (l + 1) * 1000 + 2 * p - 1;
        source2 = source1 + 1;
      }
      DBMatches.Add(kConsolation + l * 1000 + p, source1, source2, winnerTo, 0);
    }
  }
}

void TDrawGenerator::MakeConsolationFirstRound(int32_t aSize) {
  DBMatches.Clear();
  AddFeedInLayout(
      aSize, 1, [](int32_t) { return false; }, NaturalOrder);
}

void TDrawGenerator::MakeConsolationFirstMatch(int32_t aSize) {
  DBMatches.Clear();
  AddFeedInLayout(
      aSize, 1, [aSize](int32_t w) { return w == aSize / 2; }, [](int32_t w) { return NaturalOrder(w / 2); });
}

void TDrawGenerator::MakeConsolationFullFeedIn(int32_t aSize, int32_t LastFeedInRound) {
  DBMatches.Clear();
  if (LastFeedInRound < 2 || aSize < 2)
    return;
  const int32_t limit = LastFeedInRound / 2;
  // The smallest fed width gets V0 − 1, each wider one a counter one less.
  const int32_t v0 = static_cast<int32_t>(Round(std::log2(aSize / 2.0) - std::log2(double(limit)))) + 1;
  int32_t smallestFed = 1;
  while (smallestFed <= limit)
    smallestFed *= 2;
  AddFeedInLayout(
      aSize, 1, [limit](int32_t w) { return w > limit; },
      [v0, smallestFed](int32_t w) {
        return FeedInOrder(w / 2, v0 - 1 - (CeilLog2(w) - CeilLog2(smallestFed)));
      });
}

void TDrawGenerator::MakeConsolationFullRepechage(int32_t aSize) {
  DBMatches.Clear();
  AddFeedInLayout(
      aSize, 2, [](int32_t w) { return w >= 4; }, [aSize](int32_t w) { return RepechageOrder(aSize, w); });
}

void TDrawGenerator::MakeConsolationCustom(int32_t aSize, int32_t aConsolationSize) {
  DBMatches.Clear();
  AddPlainKnockOut(aConsolationSize == 0 ? aSize / 2 : aConsolationSize, kConsolation);
}

void TDrawGenerator::MakeConsolationTriplePlate(int32_t aSize) {
  DBMatches.Clear();
  AddPlainKnockOut(aSize / 2, kConsolation);
  AddPlainKnockOut(aSize / 2, 2 * kConsolation);
  AddPlainKnockOut(aSize / 4, 3 * kConsolation);
}

void TDrawGenerator::MakeConsolationRepechage(int32_t aSize) {
  DBMatches.Clear();
  if (aSize < 8 || aSize > 128 || !IsPowerOfTwo(aSize))
    return;
  const int32_t k = CeilLog2(aSize);
  auto width = [](int32_t level) { return level == 1 ? 2 : level <= 3 ? 4 : 8; };
  auto at = [](int32_t level, int32_t index) { return kConsolation + level * 1000 + index; };
  for (int32_t l = 1; l <= k; ++l)
    for (int32_t p = 1; p <= width(l); ++p) {
      int32_t source = 0, winnerTo = 0;
      const int32_t half = (p + 1) / 2;
      if (l == 1) {
        source = at(2, 2 * p - 1);
      } else if (l == 2) {
        source = p % 2 == 1 ? at(3, p) : 0;
        winnerTo = at(1, half);
      } else if (l == 3) {
        source = k > 3 ? at(4, 2 * p - 1) : 0;
        winnerTo = at(2, 2 * half - 1);
      } else {
        source = p % 2 == 1 && l < k ? at(l + 1, p) : 0;
        winnerTo = l == 4 ? at(3, half) : at(l - 1, 2 * half - 1);
      }
      DBMatches.Add(at(l, p), source, source ? source + 1 : 0, winnerTo, 0);
    }
}

void TDrawGenerator::MakeConsolationPlayOff() {
  DBMatches.Clear();
  MakeProgressive(4, 1, 4, kConsolation);
}
