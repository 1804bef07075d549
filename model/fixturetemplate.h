#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A template of league fixtures.
class TFixtureTemplate : public TEntity {
 public:
  explicit TFixtureTemplate(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TFixtureTemplates : public TCollection<TFixtureTemplate> {
 public:
  using TCollection::TCollection;
};

using TFixtureTemplateList = TItemList<TFixtureTemplate>;
