#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TEntry;

// One participant of the pairing of a Swiss-ladder round; `Entry` is null for the bye
// place holder.
class TSwissEntry {
 public:
  TEntry* Entry = nullptr;
  // The candidate opponents, nearest first, made by InitSwissEntries.
  std::vector<TEntry*> Opponents;
  int32_t OpponentIndex = 0;
  bool HasByeInCurrentRound = false;
  int32_t NumWins = 0;
  int32_t Rank = 0;
  int32_t ShadowSeed = 0;  // used only for ordering; 0 none
  int32_t RandomTag = 0;   // 1 .. 10000
  QString Seed;
  int32_t SeedFriend = 0;  // 1-based position binding a seed to the unseeded one beside it
  int32_t NumByesInPreviousRounds = 0;
  bool WonPreviousRound = false;
  int32_t Seed2 = 0;
  int32_t Seed1 = 0;
};

class TSwissMatch {
 public:
  TSwissEntry* SwissEntry1 = nullptr;
  TSwissEntry* SwissEntry2 = nullptr;
};

// Owns its matches, not their participants.
class TSwissMatchList {
 public:
  TSwissMatch* AddMatch(TSwissEntry* swissEntry1, TSwissEntry* swissEntry2);
  // The first match with the entry on either side; a null entry finds the bye's match.
  TSwissMatch* FindEntry(const TEntry* entry) const;
  // Whether the two participants' entries met, in either order; matches missing a side are
  // skipped.
  bool FindMatchBetween(const TSwissEntry* entry1, const TSwissEntry* entry2) const;
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TSwissMatch* operator[](int32_t index) const { return FItems[index].get(); }
  void Delete(int32_t index) { FItems.erase(FItems.begin() + index); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TSwissMatch>> FItems;
};

int32_t CompareSwissEntriesByRank(const TSwissEntry* a, const TSwissEntry* b);
int32_t CompareSwissEntriesByByeWinsRandom(const TSwissEntry* a, const TSwissEntry* b);
int32_t CompareSwissEntriesByByeSeed(const TSwissEntry* a, const TSwissEntry* b);

// The participants of a round, owned, in pairing order.
class TSwissEntries {
 public:
  TSwissEntry* Add();
  TSwissEntry* FindEntry(const TEntry* entry) const;
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TSwissEntry* operator[](int32_t index) const { return FItems[index].get(); }
  int32_t IndexOf(const TSwissEntry* entry) const;
  void SortRank();
  // Seed shadowing: byes first, then per number of wins each seed beside an unseeded
  // "friend", then the rest in random order.
  void SortByeWinsSeedRandom();

 private:
  void Sort(int32_t (*compare)(const TSwissEntry*, const TSwissEntry*));
  std::vector<std::unique_ptr<TSwissEntry>> FItems;
};

// Pairs the participants of a Swiss-ladder round so that nobody meets a previous opponent:
// a depth-first search over the prepared order, each participant trying the later unmet ones
// nearest first. Knows nothing of draws or the file.
class TSwissEngine {
 public:
  TSwissEntries SwissEntries;
  TSwissMatchList PreviousMatches;  // filled by the caller before InitSwissEntries
  TSwissMatchList CurrentMatches;

  void InitSwissEntries(const TSwissEntries& entryList);
  // False when no pairing without a repeat exists; CurrentMatches then holds the last try.
  bool GenerateMatches();
};
