#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;

// An official assigned to a match.
class TMatchOfficial : public TEntity {
 public:
  explicit TMatchOfficial(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MatchOfficials lists.
  void SetMatch(TMatch* value);

 private:
  TMatch* FMatch = nullptr;
};

class TMatchOfficials : public TCollection<TMatchOfficial> {
 public:
  using TCollection::TCollection;
};

using TMatchOfficialList = TItemList<TMatchOfficial>;
