#include "draws/swissengine.h"

#include "model/kernel/keycompare.h"

#include <algorithm>
#include <limits>

namespace {

int32_t Sign(int32_t a, int32_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Ascending with 0 (none) after every other value.
int32_t CompareSeedValues(int32_t a, int32_t b) {
  const auto key = [](int32_t v) { return v == 0 ? std::numeric_limits<int32_t>::max() : v; };
  return Sign(key(a), key(b));
}

// A set flag first.
int32_t FlagFirst(bool a, bool b) {
  return -CompareBooleans(a, b);
}

}  // namespace

int32_t CompareSwissEntriesByRank(const TSwissEntry* a, const TSwissEntry* b) {
  if (int32_t r = Sign(a->Rank, b->Rank))
    return r;
  if (int32_t r = FlagFirst(a->Seed1 != 0, b->Seed1 != 0))
    return r;
  return Sign(a->RandomTag, b->RandomTag);
}

int32_t CompareSwissEntriesByByeWinsRandom(const TSwissEntry* a, const TSwissEntry* b) {
  if (int32_t r = FlagFirst(a->HasByeInCurrentRound, b->HasByeInCurrentRound))
    return r;
  if (int32_t r = Sign(b->NumWins, a->NumWins))
    return r;
  return Sign(a->RandomTag, b->RandomTag);
}

int32_t CompareSwissEntriesByByeSeed(const TSwissEntry* a, const TSwissEntry* b) {
  if (int32_t r = FlagFirst(a->HasByeInCurrentRound, b->HasByeInCurrentRound))
    return r;
  if (int32_t r = Sign(b->NumWins, a->NumWins))
    return r;
  if (int32_t r = CompareSeedValues(a->ShadowSeed, b->ShadowSeed))
    return r;
  if (int32_t r = CompareSeedValues(a->SeedFriend, b->SeedFriend))
    return r;
  return Sign(a->RandomTag, b->RandomTag);
}

TSwissMatch* TSwissMatchList::AddMatch(TSwissEntry* swissEntry1, TSwissEntry* swissEntry2) {
  auto match = std::make_unique<TSwissMatch>();
  match->SwissEntry1 = swissEntry1;
  match->SwissEntry2 = swissEntry2;
  FItems.push_back(std::move(match));
  return FItems.back().get();
}

TSwissMatch* TSwissMatchList::FindEntry(const TEntry* entry) const {
  for (const auto& match : FItems) {
    if ((match->SwissEntry1 && match->SwissEntry1->Entry == entry) ||
        (match->SwissEntry2 && match->SwissEntry2->Entry == entry))
      return match.get();
  }
  return nullptr;
}

bool TSwissMatchList::FindMatchBetween(const TSwissEntry* entry1, const TSwissEntry* entry2) const {
  for (const auto& match : FItems) {
    if (!match->SwissEntry1 || !match->SwissEntry2)
      continue;
    const TEntry* a = match->SwissEntry1->Entry;
    const TEntry* b = match->SwissEntry2->Entry;
    if ((a == entry1->Entry && b == entry2->Entry) || (a == entry2->Entry && b == entry1->Entry))
      return true;
  }
  return false;
}

TSwissEntry* TSwissEntries::Add() {
  FItems.push_back(std::make_unique<TSwissEntry>());
  return FItems.back().get();
}

TSwissEntry* TSwissEntries::FindEntry(const TEntry* entry) const {
  for (const auto& item : FItems) {
    if (item->Entry == entry)
      return item.get();
  }
  return nullptr;
}

int32_t TSwissEntries::IndexOf(const TSwissEntry* entry) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i].get() == entry)
      return static_cast<int32_t>(i);
  }
  return -1;
}

// Only participants equal on every key (equal random tags) could land either way, so a
// stable sort with the same keys gives an order the comparers allow.
void TSwissEntries::Sort(int32_t (*compare)(const TSwissEntry*, const TSwissEntry*)) {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [compare](const auto& a, const auto& b) { return compare(a.get(), b.get()) < 0; });
}

void TSwissEntries::SortRank() {
  Sort(CompareSwissEntriesByRank);
}

void TSwissEntries::SortByeWinsSeedRandom() {
  std::vector<TSwissEntry*> seeded;
  for (const auto& item : FItems) {
    if (!item->HasByeInCurrentRound && item->Seed1 != 0) {
      item->ShadowSeed = item->Seed1;
      seeded.push_back(item.get());
    }
  }
  Sort(CompareSwissEntriesByByeWinsRandom);
  size_t j = 0;
  for (size_t i = 0; i < FItems.size() && j < seeded.size(); ++i) {
    TSwissEntry* item = FItems[i].get();
    if (item->HasByeInCurrentRound || item->ShadowSeed != 0)
      continue;
    item->ShadowSeed = seeded[j]->Seed1;
    item->SeedFriend = static_cast<int32_t>(i) + 1;
    seeded[j]->SeedFriend = static_cast<int32_t>(i) + 1;
    ++j;
  }
  Sort(CompareSwissEntriesByByeSeed);
}

void TSwissEngine::InitSwissEntries(const TSwissEntries& entryList) {
  for (int32_t i = 0; i < entryList.Count(); ++i) {
    const TSwissEntry* source = entryList[i];
    TSwissEntry* item = SwissEntries.Add();
    item->Entry = source->Entry;
    item->NumWins = source->NumWins;
    item->HasByeInCurrentRound = source->HasByeInCurrentRound;
    item->Seed = source->Seed;
    item->Seed1 = source->Seed1;
    item->Seed2 = source->Seed2;
    item->OpponentIndex = 0;
  }
  for (int32_t i = 0; i < entryList.Count(); ++i) {
    TSwissEntry* a = SwissEntries.FindEntry(entryList[i]->Entry);
    for (int32_t j = i + 1; j < entryList.Count(); ++j) {
      TSwissEntry* b = SwissEntries.FindEntry(entryList[j]->Entry);
      if (!PreviousMatches.FindMatchBetween(a, b))
        a->Opponents.push_back(b->Entry);
    }
  }
}

bool TSwissEngine::GenerateMatches() {
  for (int32_t i = 0; i < SwissEntries.Count(); ++i)
    SwissEntries[i]->OpponentIndex = 0;
  CurrentMatches.Clear();
  int32_t p = 0;
  while (p < SwissEntries.Count()) {
    TSwissEntry* a = SwissEntries[p];
    if (CurrentMatches.FindEntry(a->Entry)) {
      ++p;
      continue;
    }
    const int32_t candidates = static_cast<int32_t>(a->Opponents.size());
    if (p == 0 && a->OpponentIndex >= candidates)
      return false;
    bool paired = false;
    while (a->OpponentIndex < candidates) {
      TEntry* candidate = a->Opponents[a->OpponentIndex];
      if (!CurrentMatches.FindEntry(candidate)) {
        CurrentMatches.AddMatch(a, SwissEntries.FindEntry(candidate));
        paired = true;
        break;
      }
      ++a->OpponentIndex;
    }
    if (paired) {
      ++p;
      continue;
    }
    // Backtrack: the last pairing's first side tries its next candidate, and everyone after
    // it starts again from its nearest candidate.
    if (CurrentMatches.Count() == 0)
      return false;
    TSwissEntry* b = CurrentMatches[CurrentMatches.Count() - 1]->SwissEntry1;
    ++b->OpponentIndex;
    p = SwissEntries.IndexOf(b);
    CurrentMatches.Delete(CurrentMatches.Count() - 1);
    for (int32_t i = p + 1; i < SwissEntries.Count(); ++i)
      SwissEntries[i]->OpponentIndex = 0;
  }
  return true;
}
