#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;

// An official (umpire, referee) of the tournament.
class TOfficial : public TEntity {
 public:
  explicit TOfficial(TCollectionBase* collection);

  void Save();
  void Delete();

  TItemList<TMatch>& Matches() { return FMatches; }

 private:
  TItemList<TMatch> FMatches;
};

class TOfficials : public TCollection<TOfficial> {
 public:
  using TCollection::TCollection;
};

using TOfficialList = TItemList<TOfficial>;
