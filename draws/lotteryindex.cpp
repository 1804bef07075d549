#include "draws/lotteryindex.h"

#include <algorithm>

void THalvingTree::Build(int32_t places) {
  places = std::max(places, 0);
  if (places == FPlaces)
    return;
  FPlaces = places;
  FNodeCount = 1;
  FDepth = 0;
  FPaths.clear();
  if (places == 0)
    return;
  while ((int64_t(1) << FDepth) < places)
    ++FDepth;
  ++FDepth;  // a range of 2^d places or fewer splits d times
  FPaths.assign(size_t(places) * size_t(FDepth), 0);
  for (int32_t place = 0; place < places; ++place) {
    int32_t* path = FPaths.data() + size_t(place) * size_t(FDepth);
    int32_t node = 1, lo = 0, hi = places - 1;
    for (int32_t n = 0;; ++n) {
      path[n] = node;
      FNodeCount = std::max(FNodeCount, node + 1);
      if (lo == hi)
        break;
      const int32_t mid = lo + (hi - lo) / 2;
      node *= 2;
      if (place <= mid) {
        hi = mid;
      } else {
        lo = mid + 1;
        ++node;
      }
    }
  }
}

int32_t THalvingTree::NodeOf(int32_t lo, int32_t hi) const {
  int32_t node = 1, nodeLo = 0, nodeHi = FPlaces - 1;
  if (lo < 0 || hi > nodeHi || hi < lo)
    return 0;
  for (;;) {
    if (lo == nodeLo && hi == nodeHi)
      return node;
    if (nodeLo == nodeHi)
      return 0;
    const int32_t mid = nodeLo + (nodeHi - nodeLo) / 2;
    node *= 2;
    if (hi <= mid) {
      nodeHi = mid;
    } else if (lo > mid) {
      nodeLo = mid + 1;
      ++node;
    } else {
      return 0;  // lo..hi straddles the halves
    }
  }
}

// ---- the separation values ------------------------------------------------------------------

void TLotteryIndex::Reset(int32_t places) {
  const int32_t words = std::max(0, (places + 63) / 64);
  if (words != FWords || places != FPlaces) {
    for (int32_t space = 0; space < SpaceCount; ++space) {
      FBits[space].clear();
      FNodes[space].clear();
      FInserted[space].clear();
      FValues[space] = 0;
    }
    FWords = words;
    FPlaces = places;
    FTree.Build(places);
    return;
  }
  // Counts are nonzero only on the paths of places inserted since the last reset.
  const int32_t depth = FTree.Depth();
  const size_t nodes = size_t(FTree.NodeCount());
  for (int32_t space = 0; space < SpaceCount; ++space) {
    uint64_t* bits = FBits[space].data();
    int32_t* counts = FNodes[space].data();
    for (const TInserted& inserted : FInserted[space]) {
      bits[size_t(inserted.Key) * size_t(FWords) + size_t(inserted.Place / 64)] = 0;
      if (space != Exact && inserted.Key != 0) {
        int32_t* row = counts + size_t(inserted.Key) * nodes;
        const int32_t* path = FTree.PathOf(inserted.Place);
        for (int32_t i = 0; i < depth; ++i)
          row[path[i]] = 0;
      }
    }
    FInserted[space].clear();
  }
}

void TLotteryIndex::Grow(TSpace space, int32_t key) {
  FValues[space] = size_t(key) + 1;
  FBits[space].resize(FValues[space] * size_t(FWords), 0);
  if (space != Exact)
    FNodes[space].resize(FValues[space] * size_t(FTree.NodeCount()), 0);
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

// ---- the free places ----------------------------------------------------------------------

void TEarliestFreePlace::Build(const std::vector<int32_t>& ranks) {
  FTree.Build(static_cast<int32_t>(ranks.size()));
  FMin.assign(size_t(FTree.NodeCount()), None);
  // A node's children have higher ids: the leaves first, then each node from the deepest up.
  const int32_t depth = FTree.Depth();
  for (int32_t place = 0; place < FTree.Places(); ++place) {
    const int32_t* path = FTree.PathOf(place);
    int32_t leaf = depth - 1;
    while (path[leaf] == 0)
      --leaf;
    FMin[path[leaf]] = ranks[size_t(place)];
  }
  for (int32_t node = FTree.NodeCount() - 1; node >= 1; --node)
    if (2 * node + 1 < FTree.NodeCount())
      FMin[node] = std::min(FMin[node], std::min(FMin[2 * node], FMin[2 * node + 1]));
}

void TEarliestFreePlace::Set(int32_t place, int32_t rank) {
  if (place < 0 || place >= FTree.Places())
    return;
  const int32_t* path = FTree.PathOf(place);
  int32_t leaf = FTree.Depth() - 1;
  while (path[leaf] == 0)
    --leaf;
  FMin[path[leaf]] = rank;
  // Once a node keeps its earliest rank, so do the nodes above it.
  for (int32_t i = leaf - 1; i >= 0; --i) {
    const int32_t earliest = std::min(FMin[2 * path[i]], FMin[2 * path[i] + 1]);
    if (FMin[path[i]] == earliest)
      break;
    FMin[path[i]] = earliest;
  }
}

int32_t TEarliestFreePlace::Query(int32_t node, int32_t nodeLo, int32_t nodeHi, int32_t lo,
                                  int32_t hi) const {
  if (hi < nodeLo || nodeHi < lo)
    return None;
  if (lo <= nodeLo && nodeHi <= hi)
    return FMin[node];
  const int32_t mid = nodeLo + (nodeHi - nodeLo) / 2;
  return std::min(Query(2 * node, nodeLo, mid, lo, hi), Query(2 * node + 1, mid + 1, nodeHi, lo, hi));
}

int32_t TEarliestFreePlace::Earliest(int32_t lo, int32_t hi) const {
  lo = std::max(lo, 0);
  hi = std::min(hi, FTree.Places() - 1);
  if (hi < lo)
    return None;
  return Query(1, 0, FTree.Places() - 1, lo, hi);
}
