#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TFixtureItem;
class TFixtureTemplate;

// The fixtures of a league: the template used and the play time of each round.
class TFixture : public TEntity {
 public:
  explicit TFixture(TCollectionBase* collection);

  void Save();
  // Its items stay without a fixture; draws that use it lose it.
  void Delete();

  // Kept in step by the items' setter.
  TItemList<TFixtureItem>& FixtureItems() { return FFixtureItems; }

  QString Name;
  // The template keeps no list of fixtures; its deletion clears this.
  TFixtureTemplate* FixtureTemplate = nullptr;
  TDateTime DateSetting = 0;
  TDateTime TimeSetting = 0;

 private:
  TItemList<TFixtureItem> FFixtureItems;
};

class TFixtures : public TCollection<TFixture> {
 public:
  using TCollection::TCollection;
};

using TFixtureList = TItemList<TFixture>;
