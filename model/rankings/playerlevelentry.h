#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TPlayer;
class TPlayerLevel;

// A player's singles, doubles and mixed level in one level system.
class TPlayerLevelEntry : public TEntity {
 public:
  explicit TPlayerLevelEntry(TCollectionBase* collection);

  void Save();
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the entry between the players' level-entry lists.
  void SetPlayer(TPlayer* value);
  bool IsEmpty() const { return !Level1 && !Level2 && !Level3; }

  int32_t LevelType = 0;
  TPlayerLevel* Level1 = nullptr;  // singles
  TPlayerLevel* Level2 = nullptr;  // doubles
  TPlayerLevel* Level3 = nullptr;  // mixed

 private:
  TPlayer* FPlayer = nullptr;
};

class TPlayerLevelEntries : public TCollection<TPlayerLevelEntry> {
 public:
  using TCollection::TCollection;
};

class TPlayerLevelEntryList : public TItemList<TPlayerLevelEntry> {
 public:
  TPlayerLevelEntry* FindPlayerLevelType(int32_t levelType) const;
};
