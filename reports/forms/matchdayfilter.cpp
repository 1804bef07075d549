#include "reports/forms/matchdayfilter.h"

#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"

namespace {
int32_t MillisecondOfDay(TDateTime value) {
  return DateTimeToTimeStamp(value).Time;
}
}  // namespace

bool TMatchDayFilter::Keeps(const TMatch& match, bool firstDay, bool lastDay) const {
  if (SkipCompleted && match.Completed())
    return false;
  if (SkipWithWinner && match.Winner() != 0)
    return false;
  const int32_t time = MillisecondOfDay(match.PlayTime());
  if (firstDay && time < MillisecondOfDay(StartTime))
    return false;
  if (lastDay && time > MillisecondOfDay(EndTime))
    return false;
  if (SkipUnknown && (!match.Entry1() || !match.Entry2()))
    return false;
  if (SkipPrinted && match.ScoreSheetPrinted)
    return false;
  const TEvent* event = match.Draw() ? match.Draw()->Event() : nullptr;
  if (Event && event != Event)
    return false;
  if (!EventsOut.empty() && event && EventsOut.count(event))
    return false;
  const TLocation* location = match.CalcLocation();
  if (Location && location != Location)
    return false;
  if (!LocationsOut.empty() && LocationsOut.count(location))
    return false;
  return true;
}

void TMatchDayFilter::Collect(const TTournament& tournament, const std::vector<const TTournamentDay*>& days,
                              TMatchList& list) const {
  list.Clear();
  TMatchList day;
  for (size_t i = 0; i < days.size(); ++i) {
    tournament.GetMatchesPerDay(days[i], day);
    for (int32_t k = day.Count() - 1; k >= 0; --k)
      if (!Keeps(*day[k], i == 0, i + 1 == days.size()))
        day.Delete(k);
    day.SortTimeMatchOrder();
    list.Data().insert(list.Data().end(), day.begin(), day.end());
  }
}
