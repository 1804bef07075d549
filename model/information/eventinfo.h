#pragma once

#include "model/kernel/ownedlist.h"

#include <QString>
#include <cstdint>
#include <vector>

class TEvent;

// How far an event has got: its entries, matches, results, walkovers, sets, games and
// minutes, and its matches per tournament day. The list ends with a row "Total".
class TEventInfo {
 public:
  TEvent* Event = nullptr;  // none for the total row
  QString EventName;
  int32_t NumEntries = 0;
  int32_t Entered = 0;     // entries that stand in a draw
  int32_t NotInDraw = 0;   // entries that do not
  int32_t NumMatches = 0;  // playable matches
  int32_t NumPlayed = 0;   // completed ones
  int32_t NumPlan = 0;     // playable, not completed and not planned
  int32_t Walkovers = 0;
  int32_t Sets = 0;
  int32_t Games = 0;
  int32_t Minutes = 0;
  double AvgMinutes = 0;  // minutes per completed match that was no walkover
  int32_t SubMatchType = 0;
  int32_t NumSubMatches = 0;
  int32_t NumSubPlayed = 0;
  // One place per tournament day, then the playable unfinished matches on no day, then the
  // total of the places before it.
  std::vector<int32_t> MatchesPerDay;
};

class TEventInfoList : public TOwnedList<TEventInfo> {};
