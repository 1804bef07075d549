#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TFixtureTemplate;

// One pairing of a fixture template: the two group positions, the round, stage, match number
// and team-location code it gives their match.
class TFixtureTemplateItem : public TEntity {
 public:
  explicit TFixtureTemplateItem(TCollectionBase* collection);

  void Save();
  void Delete();

  TFixtureTemplate* FixtureTemplate() const { return FFixtureTemplate; }
  // Moves the item between the templates' FixtureTemplateItems lists.
  void SetFixtureTemplate(TFixtureTemplate* value);

  int32_t matchNr = 0;
  int32_t Team1 = 0;
  int32_t Team2 = 0;
  int32_t Round = 0;
  int32_t Stage = 0;     // a number, not a stage
  int32_t Location = 0;  // a team-location code, not a location
  int32_t RowNr = 0;

 private:
  TFixtureTemplate* FFixtureTemplate = nullptr;
};

class TFixtureTemplateItems : public TCollection<TFixtureTemplateItem> {
 public:
  using TCollection::TCollection;
};

using TFixtureTemplateItemList = TItemList<TFixtureTemplateItem>;
