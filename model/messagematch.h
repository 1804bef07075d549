#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TMatch;

// The link between a tournament message and a match.
class TMessageMatch : public TEntity {
 public:
  explicit TMessageMatch(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MessageMatches lists.
  void SetMatch(TMatch* value);

 private:
  TMatch* FMatch = nullptr;
};

class TMessageMatches : public TCollection<TMessageMatch> {
 public:
  using TCollection::TCollection;
};

using TMessageMatchList = TItemList<TMessageMatch>;
