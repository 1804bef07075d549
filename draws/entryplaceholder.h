#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TEntry;
class TLink;
class TMatchPlaceHolder;
class TStage;

// One participant of a lottery: an entry, or a qualifier link fed from another draw. The
// engine moves these around while it searches; only the best assignment reaches the draws.
class TEntryPlaceHolder {
 public:
  TEntry* Entry = nullptr;
  TLink* Link = nullptr;
  int32_t Random = 0;  // 0..998, drawn anew every try; the last key of every sort
  int32_t Seed1 = 0;   // 99999 when unseeded
  int32_t Seed2 = 0;   // Seed1 when the stage entry has none
  // Rank inside the separation group (1, 2, ...), 999999 outside top-X separation, 0 cleared.
  int32_t TopXRanking = 999999;
  int32_t Level = 0;
  int32_t HasBye = 0;  // 1 when it receives a bye in the current try
  int32_t Ranking = 999999;
  int32_t RankingPro = 0;
  int32_t RankingJunior = 0;
  int32_t RankingGroup = 0;
  int32_t Gender = 0;
  QString Separation;   // compared by the lottery; may carry a random suffix
  QString Separation2;  // the secondary separation value
  QString DisplaySeparation;
  QString DisplaySeparation2;
  int32_t TopXPoints = 0;  // never set
  double Points = 0;
  double Rating = 0;

  bool HasSeed() const { return Seed1 >= 1 && Seed1 <= 99998; }
  bool HasTopXRanking() const { return TopXRanking >= 1 && TopXRanking <= 999; }
  // The lottery log's line: seed text, caption (or link name), separation and random number,
  // each followed by two blanks.
  QString Caption(const TStage* stage) const;

  // ---- the engine's bookkeeping within one try ---------------------------------------------
  // Keys of the separation values: the values folded (a..z) and exact, and the secondary
  // value folded; 0 for an empty value.
  int32_t FoldKey = 0;
  int32_t ExactKey = 0;
  int32_t FoldKey2 = 0;
  TMatchPlaceHolder* PlacedOn = nullptr;
  // Ranks of (Seed1, Seed2, Level) and of (Seed1, Seed2) among the lottery's participants:
  // the keys of a try's sorts in one number.
  int32_t SeedLevelRank = 0;
  int32_t SeedRank = 0;
};

// The engine's participants; they live as long as the engine.
class TEntryPlaceHolders {
 public:
  TEntryPlaceHolder* Add();
  TEntryPlaceHolder* Items(int32_t index) const { return FItems[index].get(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() { FItems.clear(); }
  // New random numbers 0..998; top-X rank, ranking, bye and position of the last try cleared.
  template <class Random>
  void Randomize(Random&& random) {
    for (auto& item : FItems) {
      item->Random = random(999);
      item->TopXRanking = 0;
      item->Ranking = 0;
      item->HasBye = 0;
      item->PlacedOn = nullptr;
    }
  }

 private:
  std::vector<std::unique_ptr<TEntryPlaceHolder>> FItems;
};

// The participants in the order in which a try places them.
class TEntryPlaceHolderList {
 public:
  bool Doubles = false;  // the stage's event is a doubles event

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TEntryPlaceHolder* EntryPlaceHolders(int32_t index) const { return FItems[index]; }
  TEntryPlaceHolder* operator[](int32_t index) const { return FItems[index]; }
  void Add(TEntryPlaceHolder* item) { FItems.push_back(item); }
  void Delete(int32_t index) { FItems.erase(FItems.begin() + index); }
  void Clear() { FItems.clear(); }
  std::vector<TEntryPlaceHolder*>& Data() { return FItems; }
  const std::vector<TEntryPlaceHolder*>& Data() const { return FItems; }

  // Ascending by their keys, each ending in Random: the quicksorts of the lists.
  void SortSeedLevelRandom();
  void SortSeedByeRandom();  // byes first
  void SortSeedLevelGroup();
  void SortSeedByeGroup();
  // Within separation groups: the exchange sorts.
  void SortGroupRanking();
  void SortGroupPoints();
  void SortGroupRating();
  void SortGroupAcceptOrder();

  // Ranks every participant inside its separation group (case-insensitive) by the sort of
  // `separateTopXType`; the best `topX` of a group keep their rank, the others get 999999.
  void SelectTopXPerGroup(int32_t topX, int32_t separateTopXType, bool secondStage);
  // Only seeds keep a top-X rank.
  void ClearTopXForNonSeeds();

 private:
  std::vector<TEntryPlaceHolder*> FItems;
};
