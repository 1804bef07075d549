#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// A rubber that every tie of an event plays.
class TEventSubMatch : public TEntity {
 public:
  explicit TEventSubMatch(TCollectionBase* collection);

  void Save();
  void Delete();

  int32_t matchOrder = 0;
  int32_t MatchType = 0;  // the rubber's match type code (1 men's singles …)
  int32_t MatchTypeNo = 0;
};

class TEventSubMatches : public TCollection<TEventSubMatch> {
 public:
  using TCollection::TCollection;
};

using TEventSubMatchList = TItemList<TEventSubMatch>;
