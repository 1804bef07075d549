#pragma once

#include "model/kernel/itemlist.h"
#include "model/vocabulary/vocabulary.h"

class TEntry;
class TMatch;
class TPlayer;
class TTournament;

// The first match an entrant is called for, or why there is none yet. Kept by the player
// until its first matches are made again; never saved.
class TFirstMatch {
 public:
  TPlayer* Player = nullptr;
  TEntry* Entry = nullptr;
  TMatch* Match = nullptr;
  TFirstMatchStatus Status = fmNotInDraw;
};

// First-match records for notices and reports; only points at them. The orders are
// exchange sorts; a record's play time is its match's (0 without a match), a day without a
// time counting as the end of that day.
class TFirstMatchList : public TItemList<TFirstMatch> {
 public:
  // Appends every player's records: players in the tournament's order, each player's in order.
  void AddRecordsOf(const TTournament& tournament);
  // By the players' last-first names, player id, then play time.
  void SortPlayerName();
  // By postal code, last-first name, player id, then play time.
  void SortPostalCode();
  void SortTime();
  // Every player's records move together behind the player's first record.
  void GroupPlayers();
};
