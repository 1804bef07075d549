#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// One row of a fixture template.
class TFixtureTemplateItem : public TEntity {
 public:
  explicit TFixtureTemplateItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TFixtureTemplateItems : public TCollection<TFixtureTemplateItem> {
 public:
  using TCollection::TCollection;
};

using TFixtureTemplateItemList = TItemList<TFixtureTemplateItem>;
