#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TDraw;
class TDrawMaker;
class TEntryPlaceHolder;
class TMatch;
class TStage;

// One first-round position of a lottery try and the participant the try put on it.
class TMatchPlaceHolder {
 public:
  TEntryPlaceHolder* EntryPlaceHolder = nullptr;  // none: empty, a bye when the lottery ends
  TMatch* Match = nullptr;                        // none when the fill order has no position there
  int32_t Random = 0;                             // 0..998, drawn when the try makes it
  int32_t SeedGroup = 0;                          // seeds of one group are drawn among each other
  int32_t HasBye = 0;                             // a qualifying section marks it a bye position

  // ---- the engine's bookkeeping within one try ---------------------------------------------
  int32_t DrawIndex = -1;     // place in the try's draw order
  int32_t FillRank = -1;      // place in the try's random fill order
  int32_t LotteryPlace = -1;  // place in the try's lottery fill order
  int32_t Line = 0;           // the position's planning number mod 1000; 0 without position
  int32_t FillIndex = -1;     // place in the fill order the try was made from
};

// The engine's positions of a try, or the pairs of the best try; kept across tries.
class TMatchPlaceHolders {
 public:
  TMatchPlaceHolder* Add() {
    if (FCount == static_cast<int32_t>(FItems.size())) [[unlikely]]
      Grow();
    TMatchPlaceHolder* item = FItems[FCount++].get();
    *item = TMatchPlaceHolder();
    return item;
  }
  TMatchPlaceHolder* Items(int32_t index) const { return FItems[index].get(); }
  int32_t Count() const { return FCount; }
  // Keeps the objects for the next try; Add hands them out again, reset.
  void Clear() { FCount = 0; }

 private:
  void Grow() { FItems.push_back(std::make_unique<TMatchPlaceHolder>()); }

  std::vector<std::unique_ptr<TMatchPlaceHolder>> FItems;
  int32_t FCount = 0;
};

// Positions in one of the orders a try works in.
class TMatchPlaceHolderList {
 public:
  TDrawMaker* MyDrawMaker = nullptr;  // the engine whose stage SortDrawPlaces reads

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TMatchPlaceHolder* MatchPlaceHolders(int32_t index) const { return FItems[index]; }
  TMatchPlaceHolder* operator[](int32_t index) const { return FItems[index]; }
  void Add(TMatchPlaceHolder* item) { FItems.push_back(item); }
  void Delete(int32_t index) { FItems.erase(FItems.begin() + index); }
  void Exchange(int32_t a, int32_t b) { std::swap(FItems[a], FItems[b]); }
  void Clear() { FItems.clear(); }
  std::vector<TMatchPlaceHolder*>& Data() { return FItems; }
  const std::vector<TMatchPlaceHolder*>& Data() const { return FItems; }

  // The first place holder with that position, participant or line (planning mod 1000).
  TMatchPlaceHolder* FindMatch(const TMatch* match) const;
  TMatchPlaceHolder* FindEntryPlaceHolder(const TEntryPlaceHolder* holder) const;
  TMatchPlaceHolder* FindLineNr(int32_t lineNr) const;
  int32_t IndexOfMatch(const TMatch* match) const;
  // "<draw>-<planning>  " for every place holder with a position.
  QString AsString() const;

  void SortSeedingRandom();  // seed group, random number
  // Draw name (case-insensitive), planning number.
  void SortDrawName();
  // The stage's draws in the order a knock-out of their count gives its seeds, positions by
  // planning number.
  void SortDrawPlaces(TDrawMaker* drawMaker);
  // The draw key of every draw of the stage: SeedPositionLine (v, index + 1), v the power of
  // two not below the number of draws, at least 2.
  static std::unordered_map<const TDraw*, int32_t> DrawKeys(const TStage* stage);

 private:
  std::vector<TMatchPlaceHolder*> FItems;
};

// One section of a qualifying draw while a participant is placed.
class TQualSection {
 public:
  int32_t NumSeparationEntries = 0;  // participants of the searched value it holds
  int32_t SectionNr = 0;             // from 0
  TMatchPlaceHolderList MatchPlaceHolderList;
  // Every position holds a participant or is a bye position.
  bool IsFull() const;
};
