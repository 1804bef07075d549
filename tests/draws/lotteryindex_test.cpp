#include "draws/lotteryindex.h"
#include "model/kernel/indexquicksort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <tuple>

namespace {

struct TSortItem {
  int32_t Major = 0;
  int32_t Minor = 0;
};

// The lottery's sorts on keys must order ties exactly as the quicksort with a comparison
// does: a recorded draw replays only then. Few distinct values make many ties.
TEST(LotteryIndex, KeyedQuickSortOrdersTiesAsTheComparingOne) {
  // Shift 10 gives keys of 31 bits; shift 32 keys whose halves fold into 31 bits, unless both
  // halves are wide (the last case), which the sort compares whole. Passes of up to 64 places
  // are worked out from bit masks, longer ones by scans: 64 and 65 items start on either side.
  const struct {
    int32_t Size, Majors, Minors, Shift;
    // -1: the items as drawn; otherwise in the order of their keys, and then this many
    // exchanges of neighbours.
    int32_t Disorder = -1;
  } cases[] = {{128, 1, 999, 10, 0},  {128, 2, 4, 10, 0},
               {7, 1, 2, 32, 0},      {1000, 7, 50, 32, 0},
               {513, 1, 1, 10, 0},    {128, 40, 999, 32, 8},
               {128, 1, 999, 10, 8},  {128, 1, 9999, 10, 3},
               {128, 3, 20, 10, 5},   {1000, 99, 9999, 32, 60},
               {0, 1, 1, 10},         {1, 1, 1, 10},
               {2, 1, 1, 10},         {3, 1, 2, 10},
               {7, 2, 3, 10},         {9, 2, 3, 32},
               {128, 3, 999, 10},     {128, 3, 999, 32},
               {128, 1, 4, 10},       {64, 1, 3, 10},
               {65, 2, 2, 10},        {64, 64, 1, 10},
               {513, 40, 20, 10},     {513, 40, 20, 32},
               {1000, 1, 3, 10},      {1000, 7, 50, 32},
               {300, 5, 1 << 20, 32}, {300, 1 << 16, 1 << 20, 32}};
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      std::mt19937 random(seed);
      std::vector<TSortItem> storage(static_cast<size_t>(c.Size));
      std::vector<TSortItem*> compared, keyed;
      for (TSortItem& item : storage) {
        item.Major = static_cast<int32_t>(random() % c.Majors);
        item.Minor = static_cast<int32_t>(random() % c.Minors);
        compared.push_back(&item);
      }
      if (c.Disorder >= 0) {
        std::stable_sort(compared.begin(), compared.end(), [](const TSortItem* a, const TSortItem* b) {
          return std::tie(a->Major, a->Minor) < std::tie(b->Major, b->Minor);
        });
        for (int32_t k = 0; k < c.Disorder && c.Size > 1; ++k) {
          const size_t at = random() % size_t(c.Size - 1);
          std::swap(compared[at], compared[at + 1]);
        }
      }
      keyed = compared;
      IndexTrackedQuickSort(compared, [](const TSortItem* a, const TSortItem* b) {
        if (a->Major != b->Major)
          return a->Major < b->Major ? -1 : 1;
        return a->Minor < b->Minor ? -1 : a->Minor > b->Minor ? 1 : 0;
      });
      indexquicksort::TKeys keys;
      IndexTrackedQuickSortByKey(keyed, keys, [&](const TSortItem* item) {
        return uint64_t(item->Major) << c.Shift | uint64_t(item->Minor);
      });
      EXPECT_EQ(keyed, compared) << c.Size << " items, shift " << c.Shift << ", disorder " << c.Disorder
                                 << ", seed " << seed;
    }
  }
}

// A sort settled a few places at a time gives, place by place, the order of the whole sort:
// a lottery try reads its participants only as far as it places them. Keys rising from the
// first place and below all later ones (as seeds are) stand still; others start anywhere.
TEST(LotteryIndex, SettlingPlaceByPlaceGivesTheWholeSortsOrder) {
  for (int32_t risingFirst : {0, 5, 32, 127}) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      std::mt19937 random(seed);
      const int32_t size = 128;
      std::vector<TSortItem> storage(size);
      std::vector<TSortItem*> whole, settled;
      for (int32_t k = 0; k < size; ++k) {
        storage[size_t(k)].Major = k < risingFirst ? k : risingFirst + int32_t(random() % 3);
        storage[size_t(k)].Minor = k < risingFirst ? 0 : int32_t(random() % 50);
        whole.push_back(&storage[size_t(k)]);
      }
      settled = whole;
      const auto key = [](const TSortItem* item) {
        return uint64_t(item->Major) << 10 | uint64_t(item->Minor);
      };
      indexquicksort::TKeys wholeKeys, keys;
      IndexTrackedQuickSortByKey(whole, wholeKeys, key);
      if (indexquicksort::StartByKey(settled, keys, key)) {
        EXPECT_EQ(settled, whole);
        continue;
      }
      for (int64_t k = 0; k < size; k += 1 + int64_t(random() % 7)) {
        indexquicksort::SettleByKey(settled, keys, k);
        for (int64_t p = 0; p <= k; ++p)
          ASSERT_EQ(settled[size_t(p)], whole[size_t(p)])
              << "rising " << risingFirst << ", seed " << seed << ", settled to " << k << ", place " << p;
      }
      indexquicksort::SettleByKey(settled, keys, size - 1);
      EXPECT_EQ(settled, whole) << "rising " << risingFirst << ", seed " << seed;
    }
  }
}

// Every range the halving reaches from the whole order, with its node.
void HalvingRanges(int32_t node, int32_t lo, int32_t hi, std::vector<std::array<int32_t, 3>>& ranges) {
  ranges.push_back({node, lo, hi});
  if (lo == hi)
    return;
  const int32_t mid = lo + (hi - lo) / 2;
  HalvingRanges(2 * node, lo, mid, ranges);
  HalvingRanges(2 * node + 1, mid + 1, hi, ranges);
}

TEST(LotteryIndex, NodesAndPathsFollowTheHalving) {
  for (int32_t places : {1, 2, 3, 5, 7, 24, 96, 128, 130}) {
    THalvingTree tree;
    tree.Build(places);
    std::vector<std::array<int32_t, 3>> ranges;
    HalvingRanges(1, 0, places - 1, ranges);
    for (const auto& [node, lo, hi] : ranges) {
      EXPECT_EQ(tree.NodeOf(lo, hi), node) << places << " places, " << lo << ".." << hi;
      EXPECT_LT(node, tree.NodeCount());
      for (int32_t place = lo; place <= hi; ++place) {
        const int32_t* path = tree.PathOf(place);
        EXPECT_NE(std::find(path, path + tree.Depth(), node), path + tree.Depth())
            << places << " places: node " << node << " missing on the path of " << place;
      }
    }
    // A range the halving never reaches has no node.
    if (places >= 3) {
      EXPECT_EQ(tree.NodeOf(1, places - 1), 0) << places << " places";
    }
  }
}

// Counts per node and the earliest free place, checked against plain scans while values are
// placed, moved and taken away over several tries on one index.
TEST(LotteryIndex, CountsAndEarliestFreePlaceMatchAPlainScan) {
  for (int32_t places : {5, 96, 130}) {
    std::mt19937 random(static_cast<uint32_t>(places));
    TLotteryIndex index;
    TEarliestFreePlace free;
    std::vector<std::array<int32_t, 3>> ranges;
    HalvingRanges(1, 0, places - 1, ranges);
    for (int32_t tryNr = 0; tryNr < 3; ++tryNr) {
      index.Reset(places);
      std::vector<int32_t> keyOn(static_cast<size_t>(places), -1);
      std::vector<int32_t> ranks(static_cast<size_t>(places));
      for (int32_t place = 0; place < places; ++place)
        ranks[size_t(place)] =
            random() % 3 == 0 ? TEarliestFreePlace::None : static_cast<int32_t>(random() % 1000);
      free.Build(ranks);
      for (int32_t step = 0; step < 2 * places; ++step) {
        const int32_t place = static_cast<int32_t>(random() % places);
        const int32_t key = 1 + static_cast<int32_t>(random() % 4);
        if (keyOn[size_t(place)] >= 0) {
          index.Remove(TLotteryIndex::Fold, keyOn[size_t(place)], place);
          keyOn[size_t(place)] = -1;
        } else {
          index.Insert(TLotteryIndex::Fold, key, place);
          keyOn[size_t(place)] = key;
        }
        ranks[size_t(place)] =
            random() % 2 ? TEarliestFreePlace::None : static_cast<int32_t>(random() % 1000);
        free.Set(place, ranks[size_t(place)]);
      }
      for (const auto& [node, lo, hi] : ranges) {
        for (int32_t key = 1; key <= 4; ++key) {
          const auto expected = std::count(keyOn.begin() + lo, keyOn.begin() + hi + 1, key);
          EXPECT_EQ(index.CountAt(TLotteryIndex::Fold, key, node, lo, hi), expected)
              << places << " places, try " << tryNr << ", key " << key << ", " << lo << ".." << hi;
        }
        if (lo == hi && 2 * node >= index.Tree().NodeCount()) {
          // An id past the tree's nodes is counted by range, not read from another value's row.
          for (int32_t key = 1; key <= 4; ++key)
            EXPECT_EQ(index.CountAt(TLotteryIndex::Fold, key, 2 * node, lo, lo),
                      keyOn[size_t(lo)] == key ? 1 : 0)
                << places << " places, key " << key << ", place " << lo;
        }
        const int32_t earliest = *std::min_element(ranks.begin() + lo, ranks.begin() + hi + 1);
        EXPECT_EQ(free.EarliestAt(node, lo, hi), earliest) << places << " places, " << lo << ".." << hi;
      }
      // Ranges that are no node of the halving.
      for (int32_t lo = 0; lo < places; lo += 7) {
        const int32_t hi = std::min(places - 1, lo + 10);
        EXPECT_EQ(free.Earliest(lo, hi), *std::min_element(ranks.begin() + lo, ranks.begin() + hi + 1));
        EXPECT_EQ(index.Count(TLotteryIndex::Fold, 2, lo, hi),
                  std::count(keyOn.begin() + lo, keyOn.begin() + hi + 1, 2));
      }
    }
  }
}

}  // namespace
