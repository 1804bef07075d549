#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// The fixtures of a round robin.
class TFixture : public TEntity {
 public:
  explicit TFixture(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TFixtures : public TCollection<TFixture> {
 public:
  using TCollection::TCollection;
};

using TFixtureList = TItemList<TFixture>;
