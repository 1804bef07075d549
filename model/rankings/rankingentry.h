#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TPlayer;
class TRankingCategory;

// A player's rank and points in one ranking category.
class TRankingEntry : public TEntity {
 public:
  explicit TRankingEntry(TCollectionBase* collection);

  // Queued once per transaction.
  void Save();
  void Delete();

  TRankingCategory* RankingCategory() const { return FRankingCategory; }
  // Moves the entry between the categories' entry lists.
  void SetRankingCategory(TRankingCategory* value);
  TPlayer* Player() const { return FPlayer; }
  // Moves the entry between the players' ranking-entry lists.
  void SetPlayer(TPlayer* value);
  QString PointsAsString() const;

  int32_t Rank = 0;  // 0 unranked
  double Points = 0;

 private:
  TRankingCategory* FRankingCategory = nullptr;
  TPlayer* FPlayer = nullptr;
};

class TRankingEntries : public TCollection<TRankingEntry> {
 public:
  using TCollection::TCollection;
};
