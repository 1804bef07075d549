#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TPlayer;

// The player's universal rating as the online validation returns it. Every player has one
// from creation and frees it with itself.
class TPlayerUTR : public TEntity {
 public:
  // `collection` is the player's: it leads to the tournament, the record is not one of its items.
  explicit TPlayerUTR(TCollectionBase* collection);

  void Save();
  // Tells the storage only: the record stays with its player.
  void Delete();

  TPlayer* Player = nullptr;
  double SinglesPoints = 0;
  double SinglesPoints2 = 0;
  int32_t SinglesStatus = 0;
  int32_t SinglesMasked = 0;
  double DoublesPoints = 0;
  double DoublesPoints2 = 0;
  int32_t DoublesStatus = 0;
  int32_t DoublesMasked = 0;
  int32_t ColorBallRating = 0;
  int32_t ColorBallRatingValue = 0;
};

// Queue of the bulk-save transaction.
using TPlayerUTRList = TItemList<TPlayerUTR>;
