#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's external points rating.
class TPlayerZRP : public TEntity {
 public:
  explicit TPlayerZRP(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerZRPs : public TCollection<TPlayerZRP> {
 public:
  using TCollection::TCollection;
};

using TPlayerZRPList = TItemList<TPlayerZRP>;
