#pragma once

#include "model/kernel/itemlist.h"
#include "model/vocabulary/vocabulary.h"

class TEntry;
class TMatch;
class TPlayer;

// The first match an entrant is called for, or why there is none yet. Kept by the player
// until its first matches are made again; never saved.
class TFirstMatch {
 public:
  TPlayer* Player = nullptr;
  TEntry* Entry = nullptr;
  TMatch* Match = nullptr;
  TFirstMatchStatus Status = fmNotInDraw;
};

using TFirstMatchList = TItemList<TFirstMatch>;
