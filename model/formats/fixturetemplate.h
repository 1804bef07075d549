#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TFixtureTemplateItem;

// A template of league fixtures: which teams meet in which round, for a number of teams.
class TFixtureTemplate : public TEntity {
 public:
  explicit TFixtureTemplate(TCollectionBase* collection);

  void Save();
  // Its items stay without a template; fixtures and draws that use it lose it.
  void Delete();

  // Kept in step by the items' setter.
  TItemList<TFixtureTemplateItem>& FixtureTemplateItems() { return FFixtureTemplateItems; }

  QString Name;
  int32_t DrawSize = 0;
  int32_t Stages = 0;
  bool IsDefault = false;

 private:
  TItemList<TFixtureTemplateItem> FFixtureTemplateItems;
};

class TFixtureTemplates : public TCollection<TFixtureTemplate> {
 public:
  using TCollection::TCollection;
};

using TFixtureTemplateList = TItemList<TFixtureTemplate>;
