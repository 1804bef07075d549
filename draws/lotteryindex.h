#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

// The halving of the separation searches over a try's draw order of `places` places: a range
// lo..hi splits into lo..mid and mid+1..hi (mid = lo + (hi - lo) / 2), from the whole order down
// to single places. Its ranges are numbered as a heap: node 1 is the whole order, the halves of
// node k are 2k and 2k + 1. The searches walk these nodes, so what they ask of a range can be
// kept per node and read in one step.
class THalvingTree {
 public:
  // Works the nodes out again only when the number of places changed.
  void Build(int32_t places);
  int32_t Places() const { return FPlaces; }
  // Node ids lie below this.
  int32_t NodeCount() const { return FNodeCount; }
  // The node of exactly lo..hi; 0 when the halving never reaches that range.
  int32_t NodeOf(int32_t lo, int32_t hi) const;
  // The nodes holding `place`, the whole order first: Depth() of them, the path of a shallower
  // place padded with node 0 (which stands for no range).
  int32_t Depth() const { return FDepth; }
  const int32_t* PathOf(int32_t place) const { return FPaths.data() + size_t(place) * size_t(FDepth); }

 private:
  int32_t FPlaces = -1;
  int32_t FNodeCount = 1;
  int32_t FDepth = 0;
  std::vector<int32_t> FPaths;  // place by place
};

// Where the participants of each separation value stand in a try's draw order. The halving
// searches ask how many participants of one value a range of the draw holds at every level;
// each value keeps one bit per place and, for the folded values the halving compares, its
// count on every node of the halving, so a node's count is one read and a placement a walk
// down the halving. Nothing is allocated once the first try has sized the sets. One key space
// per kind of comparison (folded, exact, secondary folded); key 0 is the empty value.
class TLotteryIndex {
 public:
  enum TSpace { Fold, Exact, Fold2, SpaceCount };

  // Empties every value for a draw order of `places` places.
  void Reset(int32_t places);
  void Insert(TSpace space, int32_t key, int32_t place) {
    if (key < 0 || place < 0 || place >= FPlaces)
      return;
    if (size_t(key) >= FValues[space])
      Grow(space, key);
    uint64_t& word = FBits[space][size_t(key) * size_t(FWords) + size_t(place / 64)];
    const uint64_t bit = uint64_t(1) << (place % 64);
    if (word & bit)
      return;
    word |= bit;
    FInserted[space].push_back({key, place});
    if (space != Exact && key != 0)
      AddOnPath(space, key, place, 1);
  }
  void Remove(TSpace space, int32_t key, int32_t place) {
    if (key < 0 || place < 0 || place >= FPlaces || size_t(key) >= FValues[space])
      return;
    uint64_t& word = FBits[space][size_t(key) * size_t(FWords) + size_t(place / 64)];
    const uint64_t bit = uint64_t(1) << (place % 64);
    if (!(word & bit))
      return;
    word &= ~bit;
    if (space != Exact && key != 0)
      AddOnPath(space, key, place, -1);
  }
  // Participants of the value on places lo..hi (inclusive); 0 for an empty range.
  int32_t Count(TSpace space, int32_t key, int32_t lo, int32_t hi) const;
  // The same for the range of a node of the halving (node 0 is no node: lo..hi is counted);
  // for the empty value only by lo..hi, as the searches never count it.
  int32_t CountAt(TSpace space, int32_t key, int32_t node, int32_t lo, int32_t hi) const {
    // The halves of a single place are no nodes: past the tree's ids, counted by range.
    if (node <= 0 || node >= FTree.NodeCount() || space == Exact || key == 0)
      return Count(space, key, lo, hi);
    const auto& counts = FNodes[space];
    const size_t at = size_t(key) * size_t(FTree.NodeCount()) + size_t(node);
    return key < 0 || at >= counts.size() ? 0 : counts[at];
  }
  const THalvingTree& Tree() const { return FTree; }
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
  // Sizes the sets of the space for values up to `key`.
  void Grow(TSpace space, int32_t key);
  void AddOnPath(TSpace space, int32_t key, int32_t place, int32_t delta) {
    // Node 0 pads short paths; its count is never read.
    int32_t* counts = FNodes[space].data() + size_t(key) * size_t(FTree.NodeCount());
    const int32_t* path = FTree.PathOf(place);
    for (int32_t i = 0, depth = FTree.Depth(); i < depth; ++i)
      counts[path[i]] += delta;
  }

  int32_t FPlaces = 0;
  int32_t FWords = 0;  // words of one value's set
  THalvingTree FTree;
  std::vector<uint64_t> FBits[SpaceCount];       // value by value, FWords each
  std::vector<int32_t> FNodes[SpaceCount];       // value by value, a count per node (not for Exact)
  size_t FValues[SpaceCount] = {};  // values the sets are sized for
  // Every value and place inserted since the last reset: a reset clears their words and the
  // counts on their paths, a walk of fixed length per insertion.
  struct TInserted {
    int32_t Key, Place;
  };
  std::vector<TInserted> FInserted[SpaceCount];
};

// The free places of a try's draw order by their rank in the fill order: which free place of
// a range the fill order reaches first, in one step for a node of the halving and in a few
// steps for any other range.
class TEarliestFreePlace {
 public:
  static constexpr int32_t None = INT32_MAX;
  // One rank per draw-order place, None where the place is not free.
  void Build(const std::vector<int32_t>& ranks);
  void Set(int32_t place, int32_t rank);
  // The lowest rank among places lo..hi; None when none is free.
  int32_t Earliest(int32_t lo, int32_t hi) const;
  // The same for the range of a node of the halving (node 0 is no node: lo..hi is searched).
  int32_t EarliestAt(int32_t node, int32_t lo, int32_t hi) const {
    return node > 0 && node < static_cast<int32_t>(FMin.size()) ? FMin[node] : Earliest(lo, hi);
  }

 private:
  int32_t Query(int32_t node, int32_t nodeLo, int32_t nodeHi, int32_t lo, int32_t hi) const;

  THalvingTree FTree;
  std::vector<int32_t> FMin;  // by node
};
