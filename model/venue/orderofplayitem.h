#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TMatch;
class TOrderOfPlay;
class TSubMatch;

// One cell of an order of play: row x 1000 + the court's id in Planning, a match or a text,
// and how its start is announced.
class TOrderOfPlayItem : public TEntity {
 public:
  // Announced as "Followed by", at 10:00.
  explicit TOrderOfPlayItem(TCollectionBase* collection);

  void Save();
  // Leaves its match, rubber and order of play, then always goes through the delete hook.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' OrderOfPlayItems lists.
  void SetMatch(TMatch* value);
  TSubMatch* SubMatch() const { return FSubMatch; }
  // Moves the item between the rubbers' OrderOfPlayItems lists.
  void SetSubMatch(TSubMatch* value);
  TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
  // Moves the item between the orders of play's OrderOfPlayItems lists.
  void SetOrderOfPlay(TOrderOfPlay* value);
  int32_t RoundNr() const { return Planning / 1000; }

  QString Text;
  int32_t OrderOfPlayType = 0;
  TDateTime Time = 10.0 / 24.0;
  int32_t Planning = 0;
  bool ToFinish = false;
  int32_t Highlight = 0;  // written by the view, never stored

 private:
  TMatch* FMatch = nullptr;
  TSubMatch* FSubMatch = nullptr;
  TOrderOfPlay* FOrderOfPlay = nullptr;
};

class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
 public:
  using TCollection::TCollection;
};

using TOrderOfPlayItemList = TItemList<TOrderOfPlayItem>;
