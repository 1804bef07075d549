#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

#include <QString>

// A playing level, strongest first.
class TPlayerLevel : public TEntity {
 public:
  explicit TPlayerLevel(TCollectionBase* collection);

  void Save();
  // Events that name it as their strongest or weakest level lose it.
  void Delete();

  QString Name;
  int32_t LevelType = 0;
};

class TPlayerLevels : public TCollection<TPlayerLevel> {
 public:
  using TCollection::TCollection;
};

using TPlayerLevelList = TItemList<TPlayerLevel>;
