#pragma once

#include "foundation/datetime.h"
#include "model/kernel/ownedlist.h"

#include <cstdint>
#include <vector>

class TTournament;
class TTournamentDay;

// Home and away team matches of a club at one start time of a day.
class TTimeHomeAwayCounter {
 public:
  TDateTime Time = 0;
  int32_t Home = 0;
  int32_t Away = 0;
};

// Home and away team matches of a club on one tournament day, and per start time of the day.
class TDayHomeAwayCounter {
 public:
  TTournamentDay* TournamentDay = nullptr;
  int32_t Home = 0;
  int32_t Away = 0;
  TOwnedList<TTimeHomeAwayCounter> TimeHomeAwayCounters;
};

// A club's counters, one per tournament day.
class TDayHomeAwayCounters : public TOwnedList<TDayHomeAwayCounter> {
 public:
  // Empties the list, then adds a counter at zero for every tournament day in day order, each
  // with a counter for every time of `times` on that day's date, in the order of `times`.
  void Init(const TTournament& tournament, const std::vector<TDateTime>& times);
  // The first counter of the day; none without.
  TDayHomeAwayCounter* ItemByDay(const TTournamentDay* day) const;
};
