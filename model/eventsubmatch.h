#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A rubber that every tie of an event plays.
class TEventSubMatch : public TEntity {
 public:
  explicit TEventSubMatch(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventSubMatches : public TCollection<TEventSubMatch> {
 public:
  using TCollection::TCollection;
};

using TEventSubMatchList = TItemList<TEventSubMatch>;
