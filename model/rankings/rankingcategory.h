#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TParaClass;
class TPlayerLevel;
class TRankingEntry;

// A player's rank and points in one ranking list.
class TRankingEntryList : public TItemList<TRankingEntry> {
 public:
  // None for no category; else the first entry in that category.
  TRankingEntry* FindCategory(const class TRankingCategory* category) const;
  // The first entry whose category has exactly that gender and game type.
  TRankingEntry* FindCategory(int32_t gender, int32_t gameType) const;
  int32_t RankingCategoryRank(const TRankingCategory* category) const;
  double RankingCategoryPoints(const TRankingCategory* category) const;
};

// One ranking list: gender, game type, age band, level and para class.
class TRankingCategory : public TEntity {
 public:
  explicit TRankingCategory(TCollectionBase* collection);

  void Save();
  // Entries still in the list lose their category (callers normally delete them first).
  void Delete();

  bool IsDoubles() const { return GameType == 2; }
  // Kept by the entries' category setter.
  TRankingEntryList& RankingEntries() { return FRankingEntries; }
  const TRankingEntryList& RankingEntries() const { return FRankingEntries; }

  QString Name;
  int32_t Gender = 0;
  int32_t GameType = 0;
  int32_t MinAge = 0;
  int32_t MaxAge = 0;
  TPlayerLevel* Level = nullptr;
  TParaClass* ParaClass = nullptr;
  int32_t RankingType = 0;
  int32_t RankingEdition = 0;

 private:
  TRankingEntryList FRankingEntries;
};

class TRankingCategories : public TCollection<TRankingCategory> {
 public:
  using TCollection::TCollection;

  // None for 0.
  TRankingCategory* ItemByID(int32_t id) const { return id == 0 ? nullptr : TCollection::ItemByID(id); }
  // None for an empty name; ASCII letters folded.
  TRankingCategory* ItemByName(const QString& name) const;
  // The category for an event's request, with the ages and level normalised as the
  // organization and the tournament's ranking switches say.
  TRankingCategory* FindCategory(int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge,
                                 int32_t rankingType, int32_t rankingEdition, const TPlayerLevel* level,
                                 const TParaClass* paraClass) const;
  // As a file names it: the ages are compared unchanged.
  TRankingCategory* FindCategoryExact(int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge,
                                      int32_t rankingType, int32_t rankingEdition, const TPlayerLevel* level,
                                      const TParaClass* paraClass) const;

 private:
  TRankingCategory* Match(int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge,
                          int32_t rankingType, int32_t rankingEdition, const TPlayerLevel* level,
                          const TParaClass* paraClass) const;
};

using TRankingCategoryList = TItemList<TRankingCategory>;
