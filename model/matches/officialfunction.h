#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A function an official can hold at a match (the tournament's own list of names).
class TOfficialfunction : public TEntity {
 public:
  explicit TOfficialfunction(TCollectionBase* collection);

  void Save();
  void Delete();

  QString Name;
};

class TOfficialFunctions : public TCollection<TOfficialfunction> {
 public:
  using TCollection::TCollection;
};

using TOfficialfunctionList = TItemList<TOfficialfunction>;
