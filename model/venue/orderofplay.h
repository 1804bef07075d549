#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// The order of play of one day.
class TOrderOfPlay : public TEntity {
 public:
  explicit TOrderOfPlay(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TOrderOfPlays : public TCollection<TOrderOfPlay> {
 public:
  using TCollection::TCollection;
};

using TOrderOfPlayList = TItemList<TOrderOfPlay>;
