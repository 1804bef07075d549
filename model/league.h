#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A league that groups events.
class TLeague : public TEntity {
 public:
  explicit TLeague(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TLeagues : public TCollection<TLeague> {
 public:
  using TCollection::TCollection;
};

using TLeagueList = TItemList<TLeague>;
