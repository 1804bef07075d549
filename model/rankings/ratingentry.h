#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TPlayer;

// A player's singles, doubles and mixed rating in one rating system.
class TRatingEntry : public TEntity {
 public:
  explicit TRatingEntry(TCollectionBase* collection);

  void Save();
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the entry between the players' rating-entry lists.
  void SetPlayer(TPlayer* value);

  int32_t RatingType = 0;
  double Rating1 = 0;  // singles
  double Rating2 = 0;  // doubles
  double Rating3 = 0;  // mixed

 private:
  TPlayer* FPlayer = nullptr;
};

class TRatingEntries : public TCollection<TRatingEntry> {
 public:
  using TCollection::TCollection;
};

class TRatingEntryList : public TItemList<TRatingEntry> {
 public:
  TRatingEntry* FindRatingType(int32_t ratingType) const;
};
