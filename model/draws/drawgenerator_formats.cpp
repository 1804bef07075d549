#include "model/draws/drawgenerator.h"

#include "foundation/numeric.h"
#include "model/kernel/log2.h"

#include <unordered_map>
#include <vector>

namespace {
constexpr int32_t kSection = 100000;

// ⌈k/2⌉: the match (pair of positions) that index k belongs to.
int32_t Half(int32_t k) {
  return (k + 1) / 2;
}

std::vector<int32_t> Descending(int32_t from) {
  std::vector<int32_t> order;
  for (int32_t m = from; m >= 1; --m)
    order.push_back(m);
  return order;
}

// Which winners' match of `level` feeds the even positions 2, 4, 6, ... of the losers' feed
// level it drops into. The lines (level L + 3) feed the outermost losers' level in natural
// order and are not listed. The 64 draw's quarter-final losers (level 6) come reversed, as in
// the 32 draw's round three levels from the lines.
std::vector<int32_t> DoubleEliminationFeedOrder(int32_t size, int32_t level) {
  switch (level) {
    case 4:
      return {1};
    case 5:
      return size == 8 || size == 32 ? std::vector<int32_t>{2, 1} : std::vector<int32_t>{1, 2};
    case 6:
      return size == 32 ? std::vector<int32_t>{2, 1, 4, 3} : Descending(4);
    case 7:
      return size == 32 ? Descending(8) : std::vector<int32_t>{4, 3, 2, 1, 8, 7, 6, 5};
    case 8:
      return Descending(16);
    default:
      return {};
  }
}
}  // namespace

// ---- compass --------------------------------------------------------------------------------

void TDrawGenerator::MakeCompassSection(int32_t aSize, int32_t Offset) {
  if (aSize >= 2)
    AddPlainKnockOut(aSize, Offset);
}

void TDrawGenerator::LinkCompassSections(int32_t Section1, int32_t Section2, int32_t Size1, int32_t Size2) {
  const int32_t i = 1 + CeilLog2(Size1);
  const int32_t j = 1 + CeilLog2(Size2);
  std::unordered_map<int32_t, TDBMatch*> byPlanning;
  for (int32_t r = 0; r < DBMatches.Count(); ++r)
    byPlanning.emplace(DBMatches.Items(r)->Planning, DBMatches.Items(r));
  const int32_t losingLevel = (Section1 + i * 1000) / 1000;
  for (int32_t r = 0; r < DBMatches.Count(); ++r) {
    TDBMatch* record = DBMatches.Items(r);
    if (record->Planning / 1000 != losingLevel)
      continue;
    const int32_t t = Section2 + j * 1000 + Half(record->Planning % 1000);
    const auto target = byPlanning.find(t);
    if (target == byPlanning.end())
      continue;
    record->LoserTo = t;
    if (record->Planning % 2 == 1)
      target->second->Source1 = record->Planning;
    else
      target->second->Source2 = record->Planning;
  }
}

void TDrawGenerator::MakeCompass(int32_t aSize) {
  DBMatches.Clear();
  const int32_t n = aSize;
  if (!IsPowerOfTwo(n) || (n > 16 && n != 32 && n != 64))
    return;
  // Section sizes by section number 0 to 7.
  const int32_t sizes[8] = {n, n / 2, n / 8, n / 8, n / 4, n / 8, n / 4, n / 8};
  for (int32_t section = 0; section < 8; ++section) {
    const int32_t offset = section * kSection;
    if (n <= 16)
      MakeCompassSection(sizes[section], offset);
    else if (section == 0)
      MakeProgressive(n, 1, 4, 0);
    else
      MakeProgressive(sizes[section], 1, n == 32 ? 4 : 0, offset);
  }
  LinkCompassSections(0, 1 * kSection, n, n / 2);
  LinkCompassSections(0, 4 * kSection, n / 2, n / 4);
  LinkCompassSections(0, 2 * kSection, n / 4, n / 8);
  LinkCompassSections(1 * kSection, 6 * kSection, n / 2, n / 4);
  LinkCompassSections(1 * kSection, 3 * kSection, n / 4, n / 8);
  LinkCompassSections(4 * kSection, 5 * kSection, n / 4, n / 8);
  LinkCompassSections(6 * kSection, 7 * kSection, n / 4, n / 8);
}

// ---- double elimination ---------------------------------------------------------------------

void TDrawGenerator::MakeDoubleElimination(int32_t aSize) {
  DBMatches.Clear();
  if (!IsPowerOfTwo(aSize) || aSize < 4 || aSize > 64)
    return;
  const int32_t n = aSize;
  const int32_t L = CeilLog2(n);
  const int32_t lines = L + 3;

  // Winners' bracket and the finals.
  DBMatches.Add(1001, 2001, 2002, 0, 0);
  DBMatches.Add(2001, 3001, 3002, 1001, 0);
  DBMatches.Add(2002, 3001, 3002, 1001, 0);
  DBMatches.Add(3001, 4001, 4002, 2001, 2002);
  // The losers' bracket winner; 101002 does not exist and 101001 names no winner-to.
  DBMatches.Add(3002, kSection + 1001, kSection + 1002, 2001, 2002);
  for (int32_t l = 4; l <= L + 2; ++l) {
    const std::vector<int32_t> order = DoubleEliminationFeedOrder(n, l);
    for (int32_t k = 1; k <= (1 << (l - 3)); ++k) {
      const int32_t h = Half(k);
      int32_t x = 0;
      for (size_t place = 0; place < order.size(); ++place)
        if (order[place] == h)
          x = static_cast<int32_t>(place) + 1;
      const int32_t loserTo = x ? kSection + 2 * (l - 3) * 1000 + 2 * x : 0;
      DBMatches.Add(l * 1000 + k, (l + 1) * 1000 + 2 * k - 1, (l + 1) * 1000 + 2 * k, (l - 1) * 1000 + h,
                    loserTo);
    }
  }
  for (int32_t k = 1; k <= n; ++k)
    DBMatches.Add(lines * 1000 + k, 0, 0, (L + 2) * 1000 + Half(k), kSection + (2 * L - 1) * 1000 + Half(k));

  // Losers' bracket: level 1 holds its winner, then feed and plain levels alternate outward.
  DBMatches.Add(kSection + 1001, kSection + 2001, kSection + 2002, 0, 0);
  for (int32_t level = 2; level <= 2 * L - 1; ++level) {
    const int32_t j = level / 2;
    const bool feed = level % 2 == 0;
    const std::vector<int32_t> order = feed ? DoubleEliminationFeedOrder(n, j + 3) : std::vector<int32_t>{};
    for (int32_t k = 1; k <= (1 << j); ++k) {
      const int32_t h = Half(k);
      int32_t source1 = 0;
      int32_t winnerTo = 0;
      if (feed) {
        if (k % 2 == 1)
          source1 = kSection + (level + 1) * 1000 + k;
        else if (k / 2 - 1 < static_cast<int32_t>(order.size()))
          source1 = (j + 3) * 1000 + 2 * order[k / 2 - 1] - 1;
        winnerTo = kSection + (level - 1) * 1000 + h;
      } else {
        source1 = level == 2 * L - 1 ? lines * 1000 + 2 * k - 1 : kSection + (level + 1) * 1000 + 2 * k - 1;
        winnerTo = kSection + (level - 1) * 1000 + 2 * h - 1;
      }
      DBMatches.Add(kSection + level * 1000 + k, source1, source1 ? source1 + 1 : 0, winnerTo, 0);
    }
  }
}

// ---- continuous feed-in ---------------------------------------------------------------------

void TDrawGenerator::MakeContinuous(int32_t aSize) {
  DBMatches.Clear();
  if (aSize != 16 && aSize != 32)
    return;
  const bool big = aSize == 32;
  MakeProgressive(aSize, 1, 2, 0);

  // Losers of the main draw enter the feed-in chain.
  std::unordered_map<int32_t, TDBMatch*> main;
  for (int32_t r = 0; r < DBMatches.Count(); ++r)
    main.emplace(DBMatches.Items(r)->Planning, DBMatches.Items(r));
  auto setLoserTo = [&main](int32_t level, int32_t count, const std::function<int32_t(int32_t)>& loserTo) {
    for (int32_t k = 1; k <= count; ++k)
      main.at(level * 1000 + k)->LoserTo = loserTo(Half(k));
  };
  if (big) {
    setLoserTo(6, 32, [](int32_t h) { return 8032 + h; });
    setLoserTo(5, 16, [](int32_t h) { return 7050 - 2 * h; });
    setLoserTo(4, 8, [](int32_t h) { return 5016 + 2 * h; });
    setLoserTo(3, 4, [](int32_t h) { return 3010 - 2 * h; });
  } else {
    setLoserTo(5, 16, [](int32_t h) { return 6016 + h; });
    setLoserTo(4, 8, [](int32_t h) { return 5026 - 2 * h; });
    setLoserTo(3, 4, [](int32_t h) { return 3004 + 2 * h; });
  }

  // A plain chain level: position k plays the pair 2k − 1, 2k of `sources`.
  auto plain = [this](int32_t first, int32_t count, int32_t sources, int32_t winnerBase, int32_t loserBase) {
    for (int32_t k = 1; k <= count; ++k)
      DBMatches.Add(first + k - 1, sources + 2 * k - 1, sources + 2 * k, winnerBase + 2 * Half(k) - 1,
                    loserBase + Half(k));
  };
  // A feed level: odd positions take the chain pair k, k + 1; even ones the loser of a main
  // match of `mainLevel`, in natural or reversed match order.
  auto feed = [this](int32_t first, int32_t count, int32_t pairs, int32_t mainLevel, bool reversed,
                     int32_t winnerBase, int32_t loserBase) {
    for (int32_t k = 1; k <= count; ++k) {
      int32_t source1 = pairs + k;
      if (k % 2 == 0) {
        const int32_t m = reversed ? count / 2 + 1 - k / 2 : k / 2;
        source1 = mainLevel * 1000 + 2 * m - 1;
      }
      DBMatches.Add(first + k - 1, source1, source1 + 1, winnerBase + Half(k), loserBase + Half(k));
    }
  };
  if (big) {
    plain(8033, 16, 6000, 7032, 4024);
    feed(7033, 16, 8032, 5, true, 6032, 4016);
    plain(6033, 8, 7032, 5016, 3012);
    feed(5017, 8, 6032, 4, false, 4008, 3008);
  } else {
    plain(6017, 8, 5000, 5016, 3012);
    feed(5017, 8, 6016, 4, true, 4008, 3008);
  }
  plain(4009, 4, 5016, 3004, 2006);
  feed(3005, 4, 4008, 3, big, 2002, 2004);
  DBMatches.Add(2003, 3005, 3006, 1003, 1004);
  DBMatches.Add(2004, 3007, 3008, 1003, 1004);
  DBMatches.Add(1003, 2003, 2004, 0, 0);
  DBMatches.Add(1004, 2003, 2004, 0, 0);

  // Every other loser plays off a range of places in a group of its own.
  struct TGroup {
    int32_t FirstPlace, Size, Sources;
  };
  const std::vector<TGroup> groups =
      big ? std::vector<TGroup>{{5, 2, 3004},  {7, 2, 4008},  {9, 4, 5016},
                                {13, 4, 6032}, {17, 8, 7032}, {25, 8, 8032}}
          : std::vector<TGroup>{{5, 2, 3004}, {7, 2, 4008}, {9, 4, 5016}, {13, 4, 6016}};
  for (const TGroup& group : groups) {
    const int32_t first = DBMatches.Count();
    MakeProgressive(group.Size, 1, group.Size, group.FirstPlace - 1);
    const int32_t entryLevel = CeilLog2(group.Size) + 1;
    for (int32_t r = first; r < DBMatches.Count(); ++r) {
      TDBMatch* record = DBMatches.Items(r);
      if (record->Planning / 1000 != entryLevel)
        continue;
      const int32_t k = record->Planning % 1000 - (group.FirstPlace - 1);
      record->Source1 = group.Sources + 2 * k - 1;
      record->Source2 = group.Sources + 2 * k;
    }
  }
}

// ---- AMT ------------------------------------------------------------------------------------

void TDrawGenerator::MakeAMT(int32_t aSize) {
  DBMatches.Clear();
  if (!IsPowerOfTwo(aSize))
    return;
  struct TLevel {
    int32_t Width;
    bool Entrants;  // the first level of width 8 or 16, where direct entrants join
  };
  std::vector<TLevel> levels{{0, false}};  // levels count from 1
  for (int32_t w = 1; w <= aSize; w *= 2) {
    if (w == 8 || w == 16)
      levels.push_back({w, true});
    levels.push_back({w, false});
  }
  const int32_t outer = static_cast<int32_t>(levels.size()) - 1;
  for (int32_t l = 1; l <= outer; ++l) {
    const TLevel& level = levels[l];
    for (int32_t p = 1; p <= level.Width; ++p) {
      int32_t source1 = 0;
      if (level.Entrants)
        source1 = p % 2 == 1 ? (l + 1) * 1000 + p : 0;
      else if (l < outer)
        source1 = (l + 1) * 1000 + 2 * p - 1;
      int32_t winnerTo = 0;
      if (l > 1)
        winnerTo = (l - 1) * 1000 + (levels[l - 1].Width == level.Width ? 2 * Half(p) - 1 : Half(p));
      DBMatches.Add(l * 1000 + p, source1, source1 ? source1 + 1 : 0, winnerTo, 0);
    }
  }
}

// ---- match play -----------------------------------------------------------------------------

// With n/2 odd the last first-round pair names a second-round position that does not exist.
void TDrawGenerator::MakeMatchplay(int32_t aSize) {
  DBMatches.Clear();
  if (aSize < 2 || aSize % 2 != 0)
    return;
  const int32_t n = aSize;
  for (int32_t k = 1; k <= n; ++k)
    DBMatches.Add(5000 + k, 0, 0, 4000 + Half(k), 104000 + Half(k));
  for (int32_t k = 1; k <= n / 2; ++k)
    DBMatches.Add(4000 + k, 5000 + 2 * k - 1, 5000 + 2 * k, 3000 + Half(k), 0);
  for (int32_t k = 1; k <= n / 4; ++k)
    DBMatches.Add(3000 + k, 4000 + 2 * k - 1, 4000 + 2 * k, 0, 0);
  for (int32_t k = 1; k <= n / 2; ++k)
    DBMatches.Add(104000 + k, 5000 + 2 * k - 1, 5000 + 2 * k, 103000 + Half(k), 0);
  for (int32_t k = 1; k <= n / 4; ++k)
    DBMatches.Add(103000 + k, 104000 + 2 * k - 1, 104000 + 2 * k, 0, 0);
}

// ---- ranking system 16/5 --------------------------------------------------------------------

void TDrawGenerator::MakeRankingSystem16_5(int32_t aSize) {
  DBMatches.Clear();
  if (aSize != 16)
    return;
  AddPlainKnockOut(16, 0);
  std::unordered_map<int32_t, TDBMatch*> main;
  for (int32_t r = 0; r < DBMatches.Count(); ++r)
    main.emplace(DBMatches.Items(r)->Planning, DBMatches.Items(r));
  for (int32_t k = 1; k <= 16; ++k)
    main.at(5000 + k)->LoserTo = 5016 + Half(k);
  for (int32_t k = 1; k <= 8; ++k)
    main.at(4000 + k)->LoserTo = 4018 - 2 * Half(k);
  for (int32_t k = 1; k <= 4; ++k)
    main.at(3000 + k)->LoserTo = 2002 + Half(k);

  DBMatches.Add(2003, 3001, 3002, 1003, 0);
  DBMatches.Add(2004, 3003, 3004, 1003, 0);
  DBMatches.Add(1003, 2003, 2004, 0, 0);

  for (int32_t k = 1; k <= 8; ++k)
    DBMatches.Add(5016 + k, 5000 + 2 * k - 1, 5000 + 2 * k, 4008 + 2 * Half(k) - 1, 3012 + Half(k));
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t source1 = k % 2 == 1 ? 5016 + k : 4000 + 2 * (5 - k / 2) - 1;
    DBMatches.Add(4008 + k, source1, source1 + 1, 3004 + Half(k), 3008 + Half(k));
  }
  for (int32_t k = 1; k <= 4; ++k)
    DBMatches.Add(3004 + k, 4008 + 2 * k - 1, 4008 + 2 * k, 2004 + Half(k), 2006 + Half(k));

  // Groups of four for the places from P: the winners of both pairs play for P, the losers
  // for P + 2. The entries of group 5 are 3005–3008 above.
  for (int32_t P : {5, 9, 13}) {
    if (P != 5) {
      const int32_t sources = P == 9 ? 4008 : 5016;
      for (int32_t k = 1; k <= 4; ++k)
        DBMatches.Add(3000 + P - 1 + k, sources + 2 * k - 1, sources + 2 * k, 2000 + P - 1 + Half(k),
                      2000 + P + 1 + Half(k));
    }
    const int32_t e = 3000 + P;  // the entry pair (1, 2) starts here, (3, 4) two later
    DBMatches.Add(2000 + P, e, e + 1, 1000 + P, 0);
    DBMatches.Add(2000 + P + 1, e + 2, e + 3, 1000 + P, 0);
    DBMatches.Add(2000 + P + 2, e, e + 1, 1000 + P + 2, 0);
    DBMatches.Add(2000 + P + 3, e + 2, e + 3, 1000 + P + 2, 0);
    DBMatches.Add(1000 + P, 2000 + P, 2000 + P + 1, 0, 0);
    DBMatches.Add(1000 + P + 2, 2000 + P + 2, 2000 + P + 3, 0, 0);
  }
}
