#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TFixture;

// The play time of one round of a fixture.
class TFixtureItem : public TEntity {
 public:
  explicit TFixtureItem(TCollectionBase* collection);

  void Save();
  void Delete();

  TFixture* Fixture() const { return FFixture; }
  // Moves the item between the fixtures' FixtureItems lists.
  void SetFixture(TFixture* value);

  int32_t Round = 0;
  TDateTime PlayTime = 0;

 private:
  TFixture* FFixture = nullptr;
};

class TFixtureItems : public TCollection<TFixtureItem> {
 public:
  using TCollection::TCollection;
};

using TFixtureItemList = TItemList<TFixtureItem>;
