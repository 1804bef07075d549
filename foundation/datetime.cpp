#include "foundation/datetime.h"

#include "foundation/exceptions.h"

#include <QDateTime>
#include <cmath>
#include <cstdlib>

namespace {
// 0001-01-01 is day 1 of a time stamp; 1899-12-30 is day 693594.
constexpr int32_t DateDelta = 693594;
// Julian day of 1899-12-30.
constexpr int64_t JulianDayOfZero = 2415019;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}
}  // namespace

TTimeStamp DateTimeToTimeStamp(TDateTime value) {
  double ms = value * static_cast<double>(MSecsPerDay);
  double whole = std::trunc(ms);
  if (std::fabs(ms - whole) >= 0.5)
    whole += ms < 0 ? -1.0 : 1.0;
  if (!std::isfinite(whole) || std::fabs(whole) > 9.0e15)
    throw EConvertError(QStringLiteral("Invalid date/time value"));
  int64_t total = static_cast<int64_t>(whole);
  TTimeStamp result;
  result.Time = static_cast<int32_t>(std::llabs(total) % MSecsPerDay);
  result.Date = static_cast<int32_t>(DateDelta + total / MSecsPerDay);
  return result;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  QDate date(year, month, day);
  result = static_cast<double>(date.toJulianDay() - JulianDayOfZero);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 || msec < 0 ||
      msec >= 1000)
    return false;
  result = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  TDateTime result;
  if (!TryEncodeTime(hour, minute, second, msec, result))
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  return result;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // The fraction always runs forward from midnight, so before day 0 it is subtracted.
  double day = std::trunc(date);
  double t = std::fabs(time - std::trunc(time));
  return day < 0 ? day - t : day + t;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  TTimeStamp stamp = DateTimeToTimeStamp(value);
  if (stamp.Date <= 0) {
    year = month = day = 0;
    return;
  }
  QDate date = QDate::fromJulianDay(JulianDayOfZero + (stamp.Date - DateDelta));
  year = date.year();
  month = date.month();
  day = date.day();
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
  int32_t t = DateTimeToTimeStamp(value).Time;
  hour = t / 3600000;
  minute = t / 60000 % 60;
  second = t / 1000 % 60;
  msec = t % 1000;
}

TDateTime DateOf(TDateTime value) {
  return static_cast<double>(DateTimeToTimeStamp(value).Date - DateDelta);
}

TDateTime TimeOf(TDateTime value) {
  return static_cast<double>(DateTimeToTimeStamp(value).Time) / MSecsPerDay;
}

int DayOfWeek(TDateTime value) {
  int32_t date = DateTimeToTimeStamp(value).Date;
  int r = date % 7;
  if (r < 0)
    r += 7;
  return r + 1;
}

QDate ToQDate(TDateTime value) {
  TTimeStamp stamp = DateTimeToTimeStamp(value);
  return QDate::fromJulianDay(JulianDayOfZero + (stamp.Date - DateDelta));
}

QTime ToQTime(TDateTime value) { return QTime::fromMSecsSinceStartOfDay(DateTimeToTimeStamp(value).Time); }

QDateTime ToQDateTime(TDateTime value) { return QDateTime(ToQDate(value), ToQTime(value)); }

TDateTime FromQDate(const QDate& date) {
  if (!date.isValid())
    return 0;
  return static_cast<double>(date.toJulianDay() - JulianDayOfZero);
}

TDateTime FromQTime(const QTime& time) {
  if (!time.isValid())
    return 0;
  return static_cast<double>(time.msecsSinceStartOfDay()) / MSecsPerDay;
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid())
    return 0;
  return ComposeDateTime(FromQDate(dateTime.date()), FromQTime(dateTime.time()));
}
