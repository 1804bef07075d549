#include "scheduling/plantime.h"

#include "foundation/numeric.h"

#include "foundation/clock.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

#include <QDate>
#include <algorithm>

namespace {
// TTimeStamp counts days from 0001-01-01 plus one; day number 0 is 1899-12-30.
constexpr int32_t DateDelta = 693594;
}  // namespace

int32_t PlanDayNumber(TDateTime value) {
  return DateTimeToTimeStamp(value).Date - DateDelta;
}

int32_t PlanMinuteOfDay(TDateTime value) {
  return DateTimeToTimeStamp(value).Time / 60000;
}

int64_t PlanMinutesFrom(TDateTime from, TDateTime to) {
  const TTimeStamp a = DateTimeToTimeStamp(from);
  const TTimeStamp b = DateTimeToTimeStamp(to);
  const int64_t milliseconds = (int64_t(b.Date) - a.Date) * MSecsPerDay + (int64_t(b.Time) - a.Time);
  return Round(double(milliseconds) / 60000.0);
}

TIsoWeek PlanIsoWeek(int32_t dayNumber) {
  const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
  int year = 0;
  const int week = date.weekNumber(&year);
  return {year, week};
}

int32_t PlanMondayOf(int32_t dayNumber) {
  // Day number 2 (1900-01-01) was a Monday; the modulo is kept non-negative for early dates.
  const int32_t fromMonday = ((dayNumber - 2) % 7 + 7) % 7;
  return dayNumber - fromMonday;
}

TPlanCalendar::TPlanCalendar(const TTournament& tournament) {
  const TTournamentDays& days = tournament.TournamentDays();
  for (const TTournamentDay* day : days)
    FSlotCount = std::max<int32_t>(FSlotCount, day->TournamentTimes().Count());
  FDayNumbers.reserve(days.Count());
  FSlotMinutes.assign(static_cast<size_t>(days.Count()) * FSlotCount, -1);
  for (int32_t y = 0; y < days.Count(); ++y) {
    FDayNumbers.push_back(PlanDayNumber(days[y]->Date));
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = 0; x < times.Count(); ++x)
      if (!times[x]->IsEmpty())
        FSlotMinutes[static_cast<size_t>(y) * FSlotCount + x] = PlanMinuteOfDay(times[x]->Time);
  }
}

int32_t TPlanCalendar::DayNumber(int32_t day) const {
  return day >= 0 && day < DayCount() ? FDayNumbers[day] : 0;
}

int32_t TPlanCalendar::SlotMinute(int32_t day, int32_t slot) const {
  if (day < 0 || day >= DayCount() || slot < 0 || slot >= FSlotCount)
    return -1;
  return FSlotMinutes[static_cast<size_t>(day) * FSlotCount + slot];
}

int32_t TPlanCalendar::DayOfNumber(int32_t dayNumber) const {
  // The first day of that date, as the model's look-ups take it.
  const auto found = std::find(FDayNumbers.begin(), FDayNumbers.end(), dayNumber);
  return found == FDayNumbers.end() ? -1 : static_cast<int32_t>(found - FDayNumbers.begin());
}

int32_t TPlanCalendar::SlotAtMinute(int32_t day, int32_t minute) const {
  if (day < 0 || day >= DayCount() || minute < 0)
    return -1;
  for (int32_t x = 0; x < FSlotCount; ++x)
    if (FSlotMinutes[static_cast<size_t>(day) * FSlotCount + x] == minute)
      return x;
  return -1;
}

TPlanMoment TPlanCalendar::Moment(TDateTime value) const {
  if (value == 0)
    return {};
  return {DayOfNumber(PlanDayNumber(value)), PlanMinuteOfDay(value)};
}

QPoint TPlanCalendar::Cell(TDateTime value) const {
  const TPlanMoment moment = Moment(value);
  if (!moment.IsValid())
    return QPoint(-1, -1);
  return QPoint(moment.Minute == 0 ? -1 : SlotAtMinute(moment.Day, moment.Minute), moment.Day);
}

TDateTime TPlanCalendar::CellDateTime(QPoint cell) const {
  const int32_t minute = SlotMinute(cell.y(), cell.x());
  if (minute < 0)
    return 0;
  return ComposeDateTime(static_cast<TDateTime>(DayNumber(cell.y())), minute / 1440.0);
}

TPlanNow PlanNow(const IClock& clock) {
  const TDateTime now = clock.Now();
  return {PlanDayNumber(now), PlanMinuteOfDay(now)};
}
