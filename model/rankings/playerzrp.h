#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TPlayer;

// The player's rating of the federation's rating service, singles and doubles. Every player
// has one from creation and frees it with itself.
class TPlayerZRP : public TEntity {
 public:
  // `collection` is the player's: it leads to the tournament, the record is not one of its items.
  explicit TPlayerZRP(TCollectionBase* collection);

  void Save();
  // Tells the storage only: the record stays with its player.
  void Delete();

  TPlayer* Player = nullptr;
  double ZRPSinglesPoints = 0;
  int32_t ZRPSinglesConfidence = 0;
  double ZRPDoublesPoints = 0;
  int32_t ZRPDoublesConfidence = 0;
};

// Queue of the bulk-save transaction.
using TPlayerZRPList = TItemList<TPlayerZRP>;
