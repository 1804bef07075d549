#pragma once

#include "foundation/datetime.h"
#include "model/kernel/ownedlist.h"

#include <cstdint>

class TCourt;
class TTournamentDay;

// How one court was used on one tournament day: first start, last end, the minutes played,
// the delays against the planned times and the idle gaps between matches.
class TDailyMatchData {
 public:
  TTournamentDay* TournamentDay = nullptr;
  TCourt* Court = nullptr;
  TDateTime StartTime = 0;
  TDateTime EndTime = 0;
  int32_t EmptyTime = 0;  // minutes
  int32_t Duration = 0;   // minutes
  int32_t Delay = 0;      // minutes
  int32_t NumMatches = 0;
  int32_t NumDelay = 0;
  int32_t NumEmpty = 0;

  // The means, rounded with halves to the even neighbour; 0 for a count of 0.
  int32_t AvgDuration() const;
  int32_t AvgDelay() const;
  int32_t AvgEmpty() const;
};

class TDailyMatchDatas : public TOwnedList<TDailyMatchData> {
 public:
  // None without a day or a court; else the record of that day and court, added when there
  // is none yet.
  TDailyMatchData* Find(TTournamentDay* day, TCourt* court);
};
