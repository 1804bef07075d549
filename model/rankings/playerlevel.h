#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A named playing level of one level system, strongest first in the collection.
class TPlayerLevel : public TEntity {
 public:
  explicit TPlayerLevel(TCollectionBase* collection);

  void Save();
  // Events, level entries and ranking categories that name it lose it: nothing may keep
  // a freed level.
  void Delete();

  int32_t LevelType() const { return FLevelType; }
  // Level type 0 is stored as the general system 1.
  void SetLevelType(int32_t value) { FLevelType = value == 0 ? 1 : value; }

  QString Name;

 private:
  int32_t FLevelType = 1;
};

class TPlayerLevels : public TCollection<TPlayerLevel> {
 public:
  using TCollection::TCollection;

  // A new level numbered after the count of levels, as the level editor hands out numbers.
  TPlayerLevel* Add();
  // A level with the given values; not saved.
  TPlayerLevel* AddLevel(int32_t id, int32_t levelType, const QString& name);
  // Any level type; none for 0.
  TPlayerLevel* ItemByID(int32_t id) const;
  TPlayerLevel* ItemByLevelTypeID(int32_t levelType, int32_t id) const;
  // None for a blank name; the untrimmed name compared with ASCII letters folded.
  TPlayerLevel* FindName(int32_t levelType, const QString& name) const;
};

using TPlayerLevelList = TItemList<TPlayerLevel>;
