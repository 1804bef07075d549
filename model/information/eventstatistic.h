#pragma once

#include "model/kernel/ownedlist.h"

#include <QString>
#include <cstdint>

// Durations (or shuttles) of an event's matches by round: place r from 1 to 10 is the
// round counted back from the final (1 the final), place 0 the whole.
class TEventStatistic {
 public:
  TEventStatistic();

  QString Caption;
  int32_t TotalTime[11] = {};
  int32_t Matches[11] = {};
  double Average[11] = {};
  int32_t Maximum[11] = {};
  int32_t Minimum[11];  // 9999 in every place at creation: none yet

  // Place 0 from places 1 to 10: the sums, their quotient, and the lowest positive minimum
  // and highest maximum. Place 0's minimum and maximum are not reset first.
  void Totalize();
};

class TEventStatistics : public TOwnedList<TEventStatistic> {};
