#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TDraw;
class TFixtureItem;
class TFixtureTemplate;

// The dates of a fixture template: the play time of each round, optionally moved to the
// home team's weekday and plan time.
class TFixture : public TEntity {
 public:
  explicit TFixture(TCollectionBase* collection);

  void Save();
  // Deletes its items; draws that use it lose it (each saved).
  void Delete();
  // Applies the template of the draw's fixture as TFixtureTemplate::Execute does, without
  // locations, and dates each match by its round.
  void Execute(TDraw* draw) const;

  // Kept in step by the items' setter.
  TItemList<TFixtureItem>& FixtureItems() { return FFixtureItems; }
  const TItemList<TFixtureItem>& FixtureItems() const { return FFixtureItems; }

  QString Name;
  // The template keeps no list of fixtures; its deletion clears this.
  TFixtureTemplate* FixtureTemplate = nullptr;
  int32_t DateSetting = 0;  // 1: the home team's weekday
  int32_t TimeSetting = 0;  // 1: the home team's plan time (with DateSetting 1)

 private:
  TItemList<TFixtureItem> FFixtureItems;
};

class TFixtures : public TCollection<TFixture> {
 public:
  using TCollection::TCollection;
  // As TFixtureTemplates::FindName.
  TFixture* FindName(const QString& name) const;
};

using TFixtureList = TItemList<TFixture>;
