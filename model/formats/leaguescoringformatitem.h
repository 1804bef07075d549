#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TLeagueScoringFormat;
class TScoringFormat;

// One row of a league scoring format: the scoring format of the rubbers of a match type.
class TLeagueScoringFormatItem : public TEntity {
 public:
  explicit TLeagueScoringFormatItem(TCollectionBase* collection);

  void Save();
  // Leaves both lists, then deletes the record and frees the item.
  void Delete();
  bool CanDelete() const { return true; }

  TScoringFormat* ScoringFormat() const { return FScoringFormat; }
  // Moves the item between the formats' LeagueScoringFormatItems lists.
  void SetScoringFormat(TScoringFormat* value);
  TLeagueScoringFormat* LeagueScoringFormat() const { return FLeagueScoringFormat; }
  // Moves the item between the league formats' LeagueScoringFormatItems lists.
  void SetLeagueScoringFormat(TLeagueScoringFormat* value);

  int32_t MatchType = 0;

 private:
  TScoringFormat* FScoringFormat = nullptr;
  TLeagueScoringFormat* FLeagueScoringFormat = nullptr;
};

class TLeagueScoringFormatItems : public TCollection<TLeagueScoringFormatItem> {
 public:
  using TCollection::TCollection;
};

class TLeagueScoringFormatItemList : public TItemList<TLeagueScoringFormatItem> {
 public:
  TLeagueScoringFormatItem* GetLeagueScoringFormatItem(int32_t index) const { return Items(index); }
  void SetLeagueScoringFormatItem(int32_t index, TLeagueScoringFormatItem* item) { SetItem(index, item); }
  // The first item of the match type, else none.
  TLeagueScoringFormatItem* FindMatchType(int32_t matchType) const;
};
