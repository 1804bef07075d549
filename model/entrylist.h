#pragma once

#include "model/itemlist.h"

#include <cstdint>

class TEntry;
class TEvent;
class TPlayer;
class TStage;

// A list of entries that only points at them: an event's and a player's entries, working
// lists of views, reports and engines. Its orders use the model's exchange sort.
class TEntryList : public TItemList<TEntry> {
 public:
  bool Visible = false;
  int32_t EntryListType = 0;
  TStage* Stage = nullptr;

  // None for none; else the first entry of that event.
  TEntry* FindEvent(const TEvent* event) const;
  // None for none; else the first entry with the player as player 1 or 2.
  TEntry* FindPlayer(const TPlayer* player) const;
  // The entry the list holds itself, else none.
  TEntry* FindEntry(const TEntry* entry) const;

  // By the position of each entry's event in the tournament's events.
  static int32_t CompareEventIndex(const TEntry* a, const TEntry* b);
  void SortEventOrder();

  // ---- final places (eventfinalpositions.cpp) -------------------------------------------------
  // By each entry's final-position record in a draw of the stage, first then last place;
  // a pair in which either has no record compares equal and the exchange sort decides.
  void SortDrawFinalPosition(const TStage* stage);
};
