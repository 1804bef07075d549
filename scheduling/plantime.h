#pragma once

#include "foundation/datetime.h"

#include <QPoint>
#include <compare>
#include <cstdint>
#include <vector>

class IClock;
class TTournament;

// Engines and checks work on whole minutes and tournament-day indexes: a date-time is split
// once where it leaves the model, so no comparison inside depends on how a day fraction rounds.

// The date part as whole days since 1899-12-30 (after rounding to the millisecond).
int32_t PlanDayNumber(TDateTime value);
// Minutes since midnight (after rounding to the millisecond), 0 to 1439.
int32_t PlanMinuteOfDay(TDateTime value);
// The whole minutes from one date-time to another (negative when the second is earlier), each
// rounded to the millisecond first and the minutes rounded half to even.
int64_t PlanMinutesFrom(TDateTime from, TDateTime to);
// How far apart two date-times are, in whole minutes as above.
inline int64_t PlanMinutesApart(TDateTime a, TDateTime b) {
  const int64_t minutes = PlanMinutesFrom(a, b);
  return minutes < 0 ? -minutes : minutes;
}

// A calendar week by ISO 8601: Monday to Sunday, numbered within its week-year, so the days
// of a week that spans New Year share one key.
struct TIsoWeek {
  int32_t Year = 0;
  int32_t Week = 0;
  auto operator<=>(const TIsoWeek&) const = default;
};
TIsoWeek PlanIsoWeek(int32_t dayNumber);
// The day number of the Monday of the week holding that day.
int32_t PlanMondayOf(int32_t dayNumber);

// A moment on the tournament's days: the day's index and the minute of that day. Day -1 is a
// date that is not a tournament day (or no date-time at all).
struct TPlanMoment {
  int32_t Day = -1;
  int32_t Minute = 0;
  bool IsValid() const { return Day >= 0; }
  auto operator<=>(const TPlanMoment&) const = default;
};

// The tournament's days and slots as integers, taken once from the model. Empty slots (time
// 0) have minute -1 and match nothing.
class TPlanCalendar {
 public:
  TPlanCalendar() = default;
  explicit TPlanCalendar(const TTournament& tournament);

  int32_t DayCount() const { return static_cast<int32_t>(FDayNumbers.size()); }
  int32_t SlotCount() const { return FSlotCount; }
  // Day number of a day index; none outside.
  int32_t DayNumber(int32_t day) const;
  // -1 for an empty slot or outside.
  int32_t SlotMinute(int32_t day, int32_t slot) const;
  // The index of the day with that day number; -1 when it is no tournament day.
  int32_t DayOfNumber(int32_t dayNumber) const;
  // The slot of that day whose time is that minute; -1 when none.
  int32_t SlotAtMinute(int32_t day, int32_t minute) const;

  TPlanMoment Moment(TDateTime value) const;
  // (slot, day) as the model's DateTimeToXY: (-1, day) for a day without that time or at
  // midnight, (-1, -1) for 0 or no tournament day.
  QPoint Cell(TDateTime value) const;
  // The slot's date-time; 0 outside. Back to the model's type only at its boundary.
  TDateTime CellDateTime(QPoint cell) const;

 private:
  std::vector<int32_t> FDayNumbers;
  std::vector<int32_t> FSlotMinutes;  // day-major, FSlotCount per day
  int32_t FSlotCount = 0;
};

// The desk clock's today and now, split once.
struct TPlanNow {
  int32_t Today = 0;   // day number
  int32_t Minute = 0;  // minute of today
};
TPlanNow PlanNow(const IClock& clock);
