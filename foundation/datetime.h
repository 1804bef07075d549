#pragma once

#include <cstdint>

class QDate;
class QTime;
class QDateTime;

// A point in time as a count of days since 1899-12-30; the fraction is the time of day.
// Before that day the integral part counts back and the fraction still runs forward
// (-1.25 is 1899-12-29 06:00). Splitting into date and time always first rounds to the
// nearest millisecond, so 10:00 computed as 10/24 never reads back as 09:59:59.999.
using TDateTime = double;

constexpr int MSecsPerDay = 86400000;
// As a real, for fractions of a day.
constexpr double MinutesPerDay = 24 * 60;

// Whole milliseconds of a day number, the way every split starts.
struct TTimeStamp {
  int32_t Time = 0;  // milliseconds since midnight
  int32_t Date = 0;  // days since 0001-01-01, plus one
};

TTimeStamp DateTimeToTimeStamp(TDateTime value);
// Whole milliseconds since the time stamp's day 0, for exact comparisons and differences.
inline int64_t DateTimeToMSecs(TDateTime value) {
  const TTimeStamp stamp = DateTimeToTimeStamp(value);
  return static_cast<int64_t>(stamp.Date) * MSecsPerDay + stamp.Time;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
// A date plus a time of day, also before 1899-12-30.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

TDateTime DateOf(TDateTime value);  // midnight of the same day
TDateTime TimeOf(TDateTime value);  // time of day, 0 <= result < 1
int DayOfWeek(TDateTime value);     // 1 Sunday .. 7 Saturday

QDate ToQDate(TDateTime value);
QTime ToQTime(TDateTime value);
QDateTime ToQDateTime(TDateTime value);  // local time, as the desk clock shows it
TDateTime FromQDate(const QDate& date);  // an invalid date gives 0
TDateTime FromQTime(const QTime& time);  // an invalid time gives 0
TDateTime FromQDateTime(const QDateTime& dateTime);
