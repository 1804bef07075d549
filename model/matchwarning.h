#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TMatch;

// A warning sent to a player about a match.
class TMatchWarning : public TEntity {
 public:
  explicit TMatchWarning(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MatchWarnings lists.
  void SetMatch(TMatch* value);
  int32_t Status = 0;

 private:
  TMatch* FMatch = nullptr;
};

class TMatchWarnings : public TCollection<TMatchWarning> {
 public:
  using TCollection::TCollection;
};

using TMatchWarningList = TItemList<TMatchWarning>;
