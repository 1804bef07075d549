#pragma once

#include "foundation/datetime.h"
#include "foundation/numeric.h"
#include "model/kernel/alltournamentkinds.h"

#include <initializer_list>

// The first day of most venue tests.
inline const TDateTime Day1 = EncodeDate(2024, 7, 1);

inline TDateTime Hm(int hour, int minute) {
  return EncodeTime(hour, minute, 0, 0);
}

// A day of that date whose first slots have these times (0 for an empty slot). Every day
// has the same number of slots, so the other days grow to the longest list with empty ones.
inline TTournamentDay* AddDay(TTournament& t, TDateTime date, std::initializer_list<TDateTime> times) {
  TTournamentDays& days = t.TournamentDays();
  if (static_cast<int32_t>(times.size()) > days.NrOfTimesPerDay())
    days.SetNrOfTimesPerDay(static_cast<int32_t>(times.size()));
  TTournamentDay* day = days.Add();
  day->Date = date;
  int32_t j = 0;
  for (TDateTime time : times)
    day->TournamentTimes()[j++]->Time = time;
  return day;
}

// A record of the object blocking the quarter hours [from, to) of the date.
inline TAvailability* Block(TTournament& t, TAvailabilityList& list, TDateTime date, TDateTime from,
                            TDateTime to) {
  TAvailability* record = t.Availabilities().Add();
  record->Date = date;
  const int first = static_cast<int>(Round(from * 96)), last = static_cast<int>(Round(to * 96));
  for (int k = first; k < last; ++k)
    IncludeAvailabilityBit(record->AvailabilityBits, k);
  list.Add(record);
  return record;
}
