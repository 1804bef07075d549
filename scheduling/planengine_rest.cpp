#include "scheduling/planengine.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "scheduling/schedulerules.h"

#include <array>
#include <cstdlib>

// Rest time, the daily limits and the per-event period limit: the rest set and the plan
// information that explains it.

namespace {
// Per player, per entry of the player: the play times that count against the match's limits.
using TCountedDates = std::vector<std::vector<std::vector<TDateTime>>>;

QString PlayerText(const TPlayer* player, const QString& text) {
  return player->FormatName() + u' ' + text;
}

QString FormatTwo(const TStringEntry& entry, const QString& first, const QString& second) {
  QString text = LoadStr(entry);
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  if (at >= 0)
    text.replace(at, 2, first);
  const qsizetype next = text.indexOf(QLatin1String("%s"), at >= 0 ? at + first.size() : 0);
  if (next >= 0)
    text.replace(next, 2, second);
  return text;
}

// Days of a day window, weeks of a week window; 0 for a code without a window.
int32_t WindowDays(int32_t period) {
  return period >= 0 && period <= 2 ? period + 1 : 0;
}
int32_t WindowWeeks(int32_t period) {
  return period >= 101 && period <= 104 ? period - 100 : 0;
}
}  // namespace

void TPlanEngine::SetRestAvailability() {
  if (!FTournament || InitPlanning)
    return;
  ClearDays(RestAvailability);
  // Emptied under force planning too: information left from before would explain limits
  // that no longer apply.
  PlanInfoList.Clear();
  if (FForcePlanning)
    return;
  if (!FMatch)
    return;
  ApplyRestWindows();
  TCountedDates dates;
  dates.reserve(Players.Count());
  for (TPlayer* player : Players) {
    dates.emplace_back();
    for (TEntry* entry : player->Entries()) {
      dates.back().emplace_back();
      entry->CountedMatchDates(FMatch, dates.back().back());
    }
  }
  ApplyDailyLimits(dates);
  ApplyPeriodLimit(dates);
}

void TPlanEngine::ApplyRestWindows() {
  if (FRestTime <= 0)
    return;
  const TPlanMoment before = FCalendar.Moment(FMatchBefore);
  const TPlanMoment after = FCalendar.Moment(FMatchAfter);
  const int32_t slotCount = std::min(FCalendar.SlotCount(), AvailabilityBitCount);
  for (int32_t d = 0; d < FCalendar.DayCount(); ++d)
    for (int32_t s = 0; s < slotCount; ++s) {
      const int32_t minute = FCalendar.SlotMinute(d, s);
      if (minute < 0)
        continue;
      const TPlanMoment moment{d, minute};
      const bool busy = InAvailabilityBits(MatchAvailability[d], s) ||
                        (FMatchBefore != 0 && moment == before) || (FMatchAfter != 0 && moment == after);
      if (!busy)
        continue;
      // The window stays inside the day of the match; exactly the rest time apart is allowed.
      for (int32_t t = 0; t < slotCount; ++t) {
        const int32_t other = FCalendar.SlotMinute(d, t);
        if (other >= 0 && std::abs(other - minute) < FRestTime)
          IncludeAvailabilityBit(RestAvailability[d], t);
      }
    }
}

void TPlanEngine::ApplyDailyLimits(const TCountedDates& dates) {
  const TDraw* draw = FMatch->Draw();
  const TEvent* event = draw ? draw->Event() : nullptr;
  const bool plannedSingles = !IsDoublesEventMatch(FMatch);
  // Per player and day index: all counted matches, those of the event, the singles.
  const size_t dayCount = static_cast<size_t>(FCalendar.DayCount());
  std::vector<std::vector<std::array<int32_t, 3>>> counts(Players.Count(),
                                                          std::vector<std::array<int32_t, 3>>(dayCount));
  for (int32_t p = 0; p < Players.Count(); ++p)
    for (int32_t e = 0; e < Players[p]->Entries().Count(); ++e) {
      const TEntry* entry = Players[p]->Entries()[e];
      const bool inEvent = entry->Event() == event;
      const bool singles = plannedSingles && !(entry->Event() && entry->Event()->IsDoubles());
      for (TDateTime playTime : dates[p][e]) {
        const int32_t d = FCalendar.DayOfNumber(PlanDayNumber(playTime));
        if (d < 0)
          continue;
        ++counts[p][d][0];
        counts[p][d][1] += inEvent ? 1 : 0;
        counts[p][d][2] += singles ? 1 : 0;
      }
    }
  for (int32_t d = 0; d < FCalendar.DayCount(); ++d) {
    for (int32_t p = 0; p < Players.Count(); ++p) {
      TPlayer* player = Players[p];
      const auto [total, inEvent, singles] = counts[p][d];
      const bool dayFull = FMaxMatchesPerDay > 0 && total >= FMaxMatchesPerDay;
      const bool singlesFull = FMaxSinglesPerDay > 0 && singles >= FMaxSinglesPerDay;
      if (dayFull || (FMaxMatchesPerEvent > 0 && inEvent >= FMaxMatchesPerEvent) || singlesFull)
        FillDay(RestAvailability, d);
      const TDateTime day = FTournament->TournamentDays()[d]->Date;
      if (dayFull)
        PlanInfoList.AddPlanInfo(player, day, piMaxMatchesPerDay,
                                 PlayerText(player, LoadStr(str::planengine::MaxMatchesThisDay)));
      if (singlesFull)
        PlanInfoList.AddPlanInfo(player, day, piMaxSinglesPerDay,
                                 PlayerText(player, LoadStr(str::planengine::MaxSinglesThisDay)));
    }
  }
}

void TPlanEngine::ApplyPeriodLimit(const TCountedDates& dates) {
  const TDraw* draw = FMatch->Draw();
  TEvent* event = draw ? draw->Event() : nullptr;
  const QString periodText = PlanPeriodToText(FEventMaxMatchesPeriod);
  if (FMaxMatchesPerEvent <= 0 || periodText.isEmpty() || !event)
    return;
  const TTournamentDays& days = FTournament->TournamentDays();
  TTournamentWeekList weeks;
  for (const TTournamentDay* day : days)
    weeks.AddWeek(day->Date);
  const int32_t windowDays = WindowDays(FEventMaxMatchesPeriod);
  const int32_t windowWeeks = WindowWeeks(FEventMaxMatchesPeriod);
  const QString limitText =
      FormatTwo(str::planengine::MaxMatchesPeriod, event->FullName(), periodText.toLower());

  std::vector<int32_t> count(static_cast<size_t>(FCalendar.DayCount()));
  for (int32_t p = 0; p < Players.Count(); ++p) {
    TPlayer* player = Players[p];
    std::fill(count.begin(), count.end(), 0);
    for (int32_t w = 0; w < weeks.Count(); ++w)
      weeks[w]->NumMatches = 0;
    for (int32_t e = 0; e < player->Entries().Count(); ++e) {
      if (player->Entries()[e]->Event() != event)
        continue;
      for (TDateTime playTime : dates[p][e]) {
        const int32_t d = FCalendar.DayOfNumber(PlanDayNumber(playTime));
        if (d < 0)
          continue;
        ++count[d];
        weeks.FindWeek(days[d]->Date)->NumMatches++;
      }
      break;  // the player's entry in the event
    }
    const auto closeDay = [&](int32_t d) {
      FillDay(RestAvailability, d);
      PlanInfoList.AddPlanInfo(player, days[d]->Date, piMaxMatchesPerEvent, PlayerText(player, limitText));
    };
    if (windowDays > 0) {
      for (int32_t d = 0; d < FCalendar.DayCount(); ++d) {
        std::vector<int32_t> window;
        for (int32_t k = 0; k < windowDays; ++k) {
          const int32_t day = FCalendar.DayOfNumber(FCalendar.DayNumber(d) + k);
          if (day >= 0)
            window.push_back(day);
        }
        int32_t sum = 0;
        for (int32_t day : window)
          sum += count[day];
        if (sum >= FMaxMatchesPerEvent)
          for (int32_t day : window)
            closeDay(day);
      }
    } else {
      for (int32_t w = 0; w < weeks.Count(); ++w) {
        std::vector<int32_t> mondays;
        int32_t sum = 0;
        for (int32_t k = 0; k < windowWeeks; ++k) {
          const TDateTime date = weeks[w]->Date + 7 * k;
          mondays.push_back(PlanMondayOf(PlanDayNumber(date)));
          if (const TTournamentWeek* week = weeks.FindWeek(date))
            sum += week->NumMatches;
        }
        if (sum < FMaxMatchesPerEvent)
          continue;
        for (int32_t monday : mondays)
          for (int32_t d = 0; d < FCalendar.DayCount(); ++d)
            if (FCalendar.DayNumber(d) >= monday && FCalendar.DayNumber(d) <= monday + 6)
              closeDay(d);
      }
    }
  }
}
