#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TDraw;
class TPlayer;

// A replacement of a player in a draw.
class TReplacement : public TEntity {
 public:
  explicit TReplacement(TCollectionBase* collection);

  void Save();
  void Delete();

  // ---- the draw and the players replaced (replacement_draw.cpp) ----
  TDraw* Draw() const { return FDraw; }
  // Moves the replacement between the draws' Replacements lists.
  void SetDraw(TDraw* value);
  TPlayer* Player1 = nullptr;
  TPlayer* Player2 = nullptr;
  TPlayer* Replacing1 = nullptr;
  TPlayer* Replacing2 = nullptr;

 private:
  TDraw* FDraw = nullptr;
};

class TReplacements : public TCollection<TReplacement> {
 public:
  using TCollection::TCollection;
};

using TReplacementList = TItemList<TReplacement>;
