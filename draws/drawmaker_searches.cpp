#include "draws/drawmaker.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace {
QString FoldText(const QString& value) {
  QString folded = value;
  for (QChar& c : folded)
    c = QChar(FoldAZ(c.unicode()));
  return folded;
}

int32_t KeyIn(QHash<QString, int32_t>& keys, const QString& value) {
  auto it = keys.find(value);
  if (it != keys.end())
    return it.value();
  const int32_t key = static_cast<int32_t>(keys.size());
  keys.insert(value, key);
  return key;
}

int32_t LineOf(const TMatchPlaceHolder* position) {
  return position->Match ? position->Match->Planning() % 1000 : 0;
}

// The halving of the separation searches: into the half of lo..hi that holds fewer of the
// value (both on a tie above 0), down to a range without it, which `leaf` takes. Ranges that
// `enter` refuses are left out with all they hold: only for leaves that would do nothing.
// `node` is lo..hi's node of the halving of the whole draw order, 0 when it is none; every
// callback gets the range and its node.
template <class Count, class Leaf, class Enter>
void HalveEntering(int32_t lo, int32_t hi, int32_t node, const Count& count, const Leaf& leaf,
                   const Enter& enter) {
  // A walk down one side is a loop whose side is picked by selection: which half holds fewer is
  // as good as random, a branch on it mispredicted half the time.
  while (hi >= lo && enter(lo, hi, node)) {
    const int32_t mid = lo + (hi - lo) / 2;
    // A single place halves into itself and nothing, neither of them a node of the halving.
    const int32_t lowerNode = node > 0 && lo < hi ? 2 * node : 0;
    const int32_t upperNode = node > 0 && lo < hi ? 2 * node + 1 : 0;
    const int32_t lower = count(lo, mid, lowerNode);
    const int32_t upper = count(mid + 1, hi, upperNode);
    if (lower == upper) {
      if (lower == 0) {
        leaf(lo, hi, node);
        return;
      }
      // Both halves, the lower first.
      HalveEntering(lo, mid, lowerNode, count, leaf, enter);
      lo = mid + 1;
      node = upperNode;
      continue;
    }
    // Masks, as the compiler turns a conditional choice back into a branch.
    const int32_t toUpper = -int32_t(upper < lower);
    lo += (mid + 1 - lo) & toUpper;
    hi = mid + ((hi - mid) & toUpper);
    node = lowerNode + ((upperNode - lowerNode) & toUpper);
  }
}

template <class Count, class Leaf>
void Halve(int32_t lo, int32_t hi, int32_t node, const Count& count, const Leaf& leaf) {
  HalveEntering(lo, hi, node, count, leaf, [](int32_t, int32_t, int32_t) { return true; });
}
}  // namespace

// ---- separation values as keys -----------------------------------------------------------------

int32_t TDrawMaker::FoldKeyOf(const QString& value) {
  return KeyIn(FFoldKeys, FoldText(value));
}

int32_t TDrawMaker::ExactKeyOf(const QString& value) {
  return KeyIn(FExactKeys, value);
}

void TDrawMaker::IndexSeparationValues() {
  FFoldKeys.clear();
  FExactKeys.clear();
  // The empty value is key 0 in every space.
  FFoldKeys.insert(QString(), 0);
  FExactKeys.insert(QString(), 0);
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i) {
    TEntryPlaceHolder* participant = EntryPlaceHolders.Items(i);
    participant->FoldKey = FoldKeyOf(participant->Separation);
    participant->ExactKey = ExactKeyOf(participant->Separation);
    participant->FoldKey2 = FoldKeyOf(participant->Separation2);
  }
}

TDrawMaker::TSearchValue TDrawMaker::SearchValue(const TEntryPlaceHolder* participant) const {
  return {participant->FoldKey, participant->ExactKey, participant->FoldKey2};
}

// An empty value clashes with nobody in the positional searches.
int32_t TDrawMaker::CountExact(int32_t key, int32_t lo, int32_t hi) const {
  return key == 0 ? 0 : FIndex.Count(TLotteryIndex::Exact, key, lo, hi);
}

bool TDrawMaker::HasFreePlace(int32_t lo, int32_t hi, int32_t node) const {
  return !FFreePlacesKept || FFreePlaces.EarliestAt(node, lo, hi) != TEarliestFreePlace::None;
}

bool TDrawMaker::IsFreePlace(const TMatchPlaceHolder* position) const {
  return !position->EntryPlaceHolder && position->FillRank >= 0 && position->FillRank < FNumParticipants;
}

const std::vector<TMatchPlaceHolder*>* TDrawMaker::SortedWindow(int32_t groupSize, int32_t groupStart) const {
  if (groupSize <= 0 || groupStart < 0 || groupStart + groupSize > LotteryFillOrder.Count())
    return nullptr;
  // The window stays the same while one seed group is placed, so it is sorted once for the
  // group; it stands for the window only when the lottery fill order is numbered as it stands.
  if (FWindowStart != groupStart || FWindowSize != groupSize) {
    FWindowStart = groupStart;
    FWindowSize = groupSize;
    FWindow.clear();
    FWindowNumbered = true;
    for (int32_t k = groupStart; k < groupStart + groupSize && FWindowNumbered; ++k) {
      FWindow.push_back(LotteryFillOrder[k]);
      FWindowNumbered = LotteryFillOrder[k]->LotteryPlace == k;
    }
    std::sort(FWindow.begin(), FWindow.end(), [](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
      return a->DrawIndex < b->DrawIndex;
    });
  }
  return FWindowNumbered ? &FWindow : nullptr;
}

bool TDrawMaker::InWindow(const TMatchPlaceHolder* position, int32_t groupSize, int32_t groupStart) const {
  return groupSize <= 0 ||
         (position->LotteryPlace >= groupStart && position->LotteryPlace < groupStart + groupSize);
}

void TDrawMaker::AddEmptyPositions(int32_t lo, int32_t hi, int32_t node, int32_t groupSize,
                                   int32_t groupStart, TMatchPlaceHolderList& list) const {
  hi = std::min(hi, LotteryDrawOrder.Count() - 1);
  if (FEarliestOnly && groupSize <= 0) {
    // Only the earliest place of the fill order can be taken: the range offers that one.
    const int32_t rank = FFreePlaces.EarliestAt(node, lo, hi);
    if (rank != TEarliestFreePlace::None) {
      list.Add(RandomFillOrder[rank]);
      FEarliestOffered = std::min(FEarliestOffered, rank);
    }
    return;
  }
  if (groupSize > 0 && groupSize < hi - lo + 1) {
    // A seed's window holds fewer places than the range: its places in draw order are the
    // range's candidates.
    if (const std::vector<TMatchPlaceHolder*>* window = SortedWindow(groupSize, groupStart)) {
      for (TMatchPlaceHolder* position : *window)
        if (position->DrawIndex >= lo && position->DrawIndex <= hi && IsFreePlace(position))
          list.Add(position);
      return;
    }
  }
  for (int32_t i = std::max(lo, 0); i <= hi; ++i) {
    TMatchPlaceHolder* position = LotteryDrawOrder[i];
    if (IsFreePlace(position) && InWindow(position, groupSize, groupStart))
      list.Add(position);
  }
}

// ---- elimination draws ---------------------------------------------------------------------------

void TDrawMaker::FindSeparatedPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart,
                                        int32_t lo, int32_t hi, TMatchPlaceHolderList& list) {
  // Into the half, quarter, eighth ... of the draw that holds the fewest of the value.
  Halve(
      lo, hi, FIndex.Tree().NodeOf(lo, hi),
      [&](int32_t from, int32_t to, int32_t node) { return CountFold(value.Fold, from, to, node); },
      [&](int32_t from, int32_t to, int32_t node) {
        // A range without a free place offers nothing, by either search.
        if (!HasFreePlace(from, to, node)) {
          if (SeparationType2 != 0)
            AddError(1);
          return;
        }
        if (SeparationType2 != 0) {
          const int32_t before = list.Count();
          FindSecondarySeparatedPositions(value, groupSize, groupStart, from, to, node, list);
          if (list.Count() > before)
            return;
          AddError(1);
        }
        AddEmptyPositions(from, to, node, groupSize, groupStart, list);
      });
}

void TDrawMaker::FindSecondarySeparatedPositions(const TSearchValue& value, int32_t groupSize,
                                                 int32_t groupStart, int32_t lo, int32_t hi,
                                                 TMatchPlaceHolderList& list) {
  FindSecondarySeparatedPositions(value, groupSize, groupStart, lo, hi, FIndex.Tree().NodeOf(lo, hi), list);
}

void TDrawMaker::FindSecondarySeparatedPositions(const TSearchValue& value, int32_t groupSize,
                                                 int32_t groupStart, int32_t lo, int32_t hi, int32_t node,
                                                 TMatchPlaceHolderList& list) {
  HalveEntering(
      lo, hi, node,
      [&](int32_t from, int32_t to, int32_t node) { return CountFold2(value.Fold2, from, to, node); },
      [&](int32_t from, int32_t to, int32_t node) {
        AddEmptyPositions(from, to, node, groupSize, groupStart, list);
      },
      [&, before = list.Count()](int32_t from, int32_t to, int32_t node) {
        if (!FFreePlacesKept)
          return true;
        const int32_t earliest = FFreePlaces.EarliestAt(node, from, to);
        // Once this search has offered a place, where only the earliest place counts a range
        // matters only with a place earlier than any offered: whether it offered one is all
        // that the error count reads.
        return earliest != TEarliestFreePlace::None &&
               (!FEarliestOnly || list.Count() == before || earliest < FEarliestOffered);
      });
}

void TDrawMaker::FindFirstRoundPositions(const TSearchValue& value, int32_t lo, int32_t hi,
                                         TMatchPlaceHolderList& list) {
  hi = std::min(hi, LotteryDrawOrder.Count() - 1);
  const auto clashes = [&](const TMatchPlaceHolder* position) {
    return position && position->EntryPlaceHolder && value.Fold != 0 &&
           position->EntryPlaceHolder->FoldKey == value.Fold;
  };
  for (int32_t i = std::max(lo, 0); i <= hi; i += 2) {
    TMatchPlaceHolder* a = LotteryDrawOrder[i];
    TMatchPlaceHolder* b = i + 1 <= hi ? LotteryDrawOrder[i + 1] : nullptr;
    if (clashes(a) || clashes(b))
      continue;
    if (!a->EntryPlaceHolder)
      list.Add(a);
    if (b && !b->EntryPlaceHolder)
      list.Add(b);
  }
}

void TDrawMaker::FindSectionPositions(const TSearchValue& value, TMatchPlaceHolderList& list) {
  const TDraw* first = FirstDraw();
  const int32_t sections = std::max(first->DrawEndSize, 1);
  const int32_t lines = std::max(first->DrawSize / sections, 1);
  for (int32_t k = std::max(0, MatchPlaceHolders.Count() - FNumByes); k < MatchPlaceHolders.Count(); ++k)
    MatchPlaceHolders.Items(k)->HasBye = 1;

  FSections.resize(sections);
  for (int32_t i = 0; i < sections; ++i) {
    FSections[i].SectionNr = i;
    FSections[i].NumSeparationEntries = 0;
    FSections[i].MatchPlaceHolderList.Clear();
  }
  for (TMatchPlaceHolder* position : LotteryDrawOrder.Data()) {
    const int32_t section = (LineOf(position) - 1) / lines;
    if (LineOf(position) < 1 || section >= sections)
      continue;
    FSections[section].MatchPlaceHolderList.Add(position);
    if (value.Exact != 0 && position->EntryPlaceHolder && position->EntryPlaceHolder->ExactKey == value.Exact)
      ++FSections[section].NumSeparationEntries;
  }

  if (SeparationOptimization == 1) {
    for (int32_t i = 0; i < sections; ++i)
      FindFirstRoundPositions(value, i * lines, i * lines + lines - 1, list);
    return;
  }
  // The sections with room that hold the fewest of the value; a full section (its byes
  // counted as taken) has no place to offer.
  int32_t lowest = INT32_MAX;
  for (const TQualSection& section : FSections)
    if (!section.IsFull())
      lowest = std::min(lowest, section.NumSeparationEntries);
  for (const TQualSection& section : FSections)
    if (!section.IsFull() && section.NumSeparationEntries == lowest)
      FindSeparatedPositions(value, 0, 0, section.SectionNr * lines, section.SectionNr * lines + lines - 1,
                             list);
}

void TDrawMaker::FindSeedSectionPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart,
                                          int32_t lo, int32_t hi, TMatchPlaceHolderList& list) {
  const TDraw* first = FirstDraw();
  const int32_t sections = std::max(first->DrawEndSize, 1);
  int32_t lines = first->DrawSize / sections;
  if (Consolation)
    lines /= 2;
  lines = std::max(lines, 1);
  std::vector<int32_t> counts(sections);
  for (int32_t i = 0; i < sections; ++i)
    counts[i] = CountFold(value.Fold, std::max(lo, i * lines), std::min(hi, i * lines + lines - 1));
  const int32_t least = *std::min_element(counts.begin(), counts.end());
  int32_t most = *std::max_element(counts.begin(), counts.end());
  if (most == least)
    most = least + 1;
  for (int32_t c = least; c < most; ++c) {
    const int32_t before = list.Count();
    for (int32_t i = 0; i < sections; ++i)
      if (counts[i] == c)
        FindSeparatedPositions(value, groupSize, groupStart, i * lines, i * lines + lines - 1, list);
    if (list.Count() > before)
      return;
  }
}

void TDrawMaker::FilterTopXPositions(const TEntryPlaceHolder* participant, const TSearchValue& value,
                                     int32_t t, TMatchPlaceHolderList& list) {
  const int32_t rank = participant->TopXRanking;
  if (rank < 1 || rank > 999)
    return;
  const int32_t count = LotteryDrawOrder.Count();
  // Participants of the same value (two empty values are the same here) and a rank in 1..b
  // mark their part of the draw; the parts are halves, quarters, ... for T = 1.
  int32_t b = std::max(t, 2);
  for (int32_t step = 0; step < 5; ++step, b *= 2) {
    const int32_t part = count / b;
    const int32_t highest = std::min(b, 255);  // the rank set covers 1..255
    if (part < 2 || rank > highest)
      continue;
    FMarkedParts.assign(count / part + 1, 0);
    bool marked = false;
    FIndex.ForEachPlace(TLotteryIndex::Fold, value.Fold, [&](int32_t place) {
      const TEntryPlaceHolder* other = LotteryDrawOrder[place]->EntryPlaceHolder;
      if (other && other->TopXRanking >= 1 && other->TopXRanking <= highest) {
        FMarkedParts[place / part] = 1;
        marked = true;
      }
    });
    if (!marked)
      continue;
    auto& items = list.Data();
    items.erase(
        std::remove_if(items.begin(), items.end(),
                       [&](const TMatchPlaceHolder* c) { return FMarkedParts[c->DrawIndex / part] != 0; }),
        items.end());
  }
}

void TDrawMaker::RemovePartnerPositions(const TEntryPlaceHolder* participant, TMatchPlaceHolderList& list) {
  const TPlayer* player = participant->Entry ? participant->Entry->Player1() : nullptr;
  if (!player)
    return;
  // The players of every entry of the participant's first player, in any event.
  std::unordered_set<const TPlayer*> partners;
  for (const TEntry* entry : player->Entries()) {
    if (entry->Player1())
      partners.insert(entry->Player1());
    if (entry->Player2())
      partners.insert(entry->Player2());
  }
  const int32_t count = LotteryDrawOrder.Count();
  auto& items = list.Data();
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const TMatchPlaceHolder* candidate) {
                               const int32_t place = candidate->DrawIndex;
                               const int32_t opponent = place % 2 == 1 ? place - 1 : place + 1;
                               if (opponent < 0 || opponent >= count)
                                 return false;
                               const TEntryPlaceHolder* other = LotteryDrawOrder[opponent]->EntryPlaceHolder;
                               return other && other->Entry && other->Entry->Player1() &&
                                      partners.count(other->Entry->Player1()) > 0;
                             }),
              items.end());
}

// ---- round-robin groups -------------------------------------------------------------------------------

TDraw* TDrawMaker::GetGroupDraws(std::vector<TDraw*>& groups) const {
  groups.clear();
  if (!Stage)
    return nullptr;
  const TDrawList& draws = Stage->Draws();
  const auto allDraws = [&]() {
    groups.assign(draws.begin(), draws.end());
    return nullptr;
  };
  if (draws.Count() <= 1)
    return allDraws();
  // Every group that has links has one for its winner, and all of them feed one knock-out.
  TDraw* knockOut = nullptr;
  std::unordered_map<const TLink*, TDraw*> winnerLinks;
  for (TDraw* draw : draws) {
    if (draw->Links().IsEmpty())
      continue;
    TLink* winner = draw->Links().FindRanking(1);
    if (!winner || winner->Matches().IsEmpty())
      return allDraws();
    for (const TMatch* position : winner->Matches()) {
      if (!knockOut)
        knockOut = position->Draw();
      if (position->Draw() != knockOut)
        return allDraws();
    }
    winnerLinks.emplace(winner, draw);
  }
  if (!knockOut || !knockOut->IsElimination())
    return allDraws();
  for (int32_t line = 1; line <= knockOut->DrawSize; ++line) {
    const TMatch* position = knockOut->EntryMatchByLineNr(line);
    if (!position)
      continue;
    auto it = winnerLinks.find(position->Link());
    groups.push_back(it == winnerLinks.end() ? nullptr : it->second);
  }
  return knockOut;
}

void TDrawMaker::FindGroupPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart,
                                    int32_t lo, int32_t hi, TMatchPlaceHolderList& list) {
  std::vector<TDraw*> groups;
  if (GetGroupDraws(groups) && Edition() != edRUREDI) {
    FindSeparatedGroups(value, groups, 0, static_cast<int32_t>(groups.size()) - 1, groupSize, groupStart,
                        list);
    return;
  }
  // Without a window (or one that starts at the first place) every group counts; otherwise only
  // the groups of the window's places, which are also the only places allowed.
  const bool windowed = groupSize > 0 && groupStart > 0;
  const auto allowed = [&](const TMatchPlaceHolder* position) {
    return !windowed || (position->FillRank >= groupStart && position->FillRank < groupStart + groupSize);
  };
  std::vector<const TDraw*> considered;
  if (!windowed) {
    considered.assign(Stage->Draws().begin(), Stage->Draws().end());
  } else {
    for (const TDraw* draw : Stage->Draws())
      for (int32_t p = groupStart; p < groupStart + groupSize && p < RandomFillOrder.Count(); ++p)
        if (RandomFillOrder[p]->Match && RandomFillOrder[p]->Match->Draw() == draw) {
          considered.push_back(draw);
          break;
        }
  }
  if (considered.empty())
    return;
  // Participants of exactly the value in each group; two empty values are the same here, so
  // without separation the groups fill evenly.
  FGroupCounts.assign(considered.size(), 0);
  FIndex.ForEachPlace(TLotteryIndex::Exact, value.Exact, [&](int32_t place) {
    if (place < lo || place > hi)
      return;
    const TMatch* match = LotteryDrawOrder[place]->Match;
    for (size_t g = 0; g < considered.size(); ++g)
      if (match && match->Draw() == considered[g]) {
        ++FGroupCounts[g];
        break;
      }
  });
  const int32_t least = *std::min_element(FGroupCounts.begin(), FGroupCounts.end());
  int32_t most = *std::max_element(FGroupCounts.begin(), FGroupCounts.end());
  if (most == least)
    most = least + 1;
  for (int32_t c = least; c < most; ++c) {
    for (size_t g = 0; g < considered.size(); ++g) {
      if (FGroupCounts[g] != c)
        continue;
      auto range = FGroupRanges.find(considered[g]);
      if (range == FGroupRanges.end())
        continue;
      for (int32_t p = range->second.first; p <= range->second.second; ++p) {
        TMatchPlaceHolder* position = LotteryDrawOrder[p];
        if (!position->EntryPlaceHolder && allowed(position))
          list.Add(position);
      }
    }
    if (list.Count() > 0)
      return;
  }
}

void TDrawMaker::FindSeparatedGroups(const TSearchValue& value, const std::vector<TDraw*>& groups, int32_t lo,
                                     int32_t hi, int32_t groupSize, int32_t groupStart,
                                     TMatchPlaceHolderList& list) {
  // Halving over the groups in knock-out line order: club mates go to groups whose winners
  // meet as late as possible.
  const auto range = [&](int32_t g) -> const std::pair<int32_t, int32_t>* {
    if (!groups[g])
      return nullptr;
    auto it = FGroupRanges.find(groups[g]);
    return it == FGroupRanges.end() ? nullptr : &it->second;
  };
  const auto count = [&](int32_t from, int32_t to) {
    int32_t n = 0;
    if (SeparationType != 0)
      for (int32_t g = from; g <= to; ++g)
        if (const auto* places = range(g))
          n += CountExact(value.Exact, places->first, places->second);
    return n;
  };
  Halve(
      lo, hi, 0, [&](int32_t from, int32_t to, int32_t) { return count(from, to); },
      [&](int32_t from, int32_t to, int32_t) {
        for (int32_t g = from; g <= to; ++g)
          if (const auto* places = range(g))
            for (int32_t p = places->first; p <= places->second; ++p) {
              TMatchPlaceHolder* position = LotteryDrawOrder[p];
              if (!position->EntryPlaceHolder &&
                  (groupSize <= 0 ||
                   (position->FillRank >= groupStart && position->FillRank < groupStart + groupSize)))
                list.Add(position);
            }
      });
}
