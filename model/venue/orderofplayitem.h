#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;
class TSubMatch;

// One cell of an order of play.
class TOrderOfPlayItem : public TEntity {
 public:
  explicit TOrderOfPlayItem(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' OrderOfPlayItems lists.
  void SetMatch(TMatch* value);
  TSubMatch* SubMatch() const { return FSubMatch; }
  // Moves the item between the rubbers' OrderOfPlayItems lists.
  void SetSubMatch(TSubMatch* value);

 private:
  TMatch* FMatch = nullptr;
  TSubMatch* FSubMatch = nullptr;
};

class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
 public:
  using TCollection::TCollection;
};

using TOrderOfPlayItemList = TItemList<TOrderOfPlayItem>;
