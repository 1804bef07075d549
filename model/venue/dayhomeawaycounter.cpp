#include "model/venue/dayhomeawaycounter.h"

#include "model/kernel/keycompare.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

void TDayHomeAwayCounters::Init(const TTournament& tournament, const std::vector<TDateTime>& times) {
  Clear();
  for (TTournamentDay* day : tournament.TournamentDays()) {
    TDayHomeAwayCounter* counter = Add();
    counter->TournamentDay = day;
    for (TDateTime time : times)
      if (CompareDateTime(DateOf(time), DateOf(day->Date)) == 0)
        counter->TimeHomeAwayCounters.Add()->Time = time;
  }
}

TDayHomeAwayCounter* TDayHomeAwayCounters::ItemByDay(const TTournamentDay* day) const {
  for (TDayHomeAwayCounter* counter : *this)
    if (counter->TournamentDay == day)
      return counter;
  return nullptr;
}
