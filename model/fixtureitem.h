#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// One row of the fixtures.
class TFixtureItem : public TEntity {
 public:
  explicit TFixtureItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TFixtureItems : public TCollection<TFixtureItem> {
 public:
  using TCollection::TCollection;
};

using TFixtureItemList = TItemList<TFixtureItem>;
