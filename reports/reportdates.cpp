#include "reports/reportdates.h"

namespace {
using namespace str::reportdates;
const TStringEntry* const kLongMonths[12] = {&January, &February, &March,     &April,   &May,      &June,
                                             &July,    &August,   &September, &October, &November, &December};
const TStringEntry* const kShortMonths[12] = {&Jan, &Feb, &Mar, &Apr, &MayShort, &Jun,
                                              &Jul, &Aug, &Sep, &Oct, &Nov,      &Dec};
const TStringEntry* const kDays[7] = {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday};

QString Two(int v) {
  return QString::number(v).rightJustified(2, u'0');
}
}  // namespace

QString LongMonthName(int month) {
  return month >= 1 && month <= 12 ? LoadStr(*kLongMonths[month - 1]) : QString();
}
QString ShortMonthName(int month) {
  return month >= 1 && month <= 12 ? LoadStr(*kShortMonths[month - 1]) : QString();
}
QString LongDayName(TDateTime date) {
  return LoadStr(*kDays[DayOfWeek(date) - 1]);
}

QString FormatReportDate(TDateTime date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  return Two(d) + u' ' + ShortMonthName(m) + u' ' + QString::number(y);
}

QString ReportDateRange(TDateTime first, TDateTime last) {
  int y1, m1, d1, y2, m2, d2;
  DecodeDate(first, y1, m1, d1);
  DecodeDate(last, y2, m2, d2);
  if (y1 == y2 && m1 == m2 && d1 == d2)
    return FormatReportDate(last);
  QString start;
  if (y1 == y2 && m1 == m2)
    start = Two(d1);
  else if (y1 == y2)
    start = Two(d1) + u' ' + ShortMonthName(m1);
  else
    start = FormatReportDate(first);
  return start + QStringLiteral(" - ") + FormatReportDate(last);
}

QString FormatReportDateTime(TDateTime value) {
  int y, m, d, hh, nn, ss, ms;
  DecodeDate(value, y, m, d);
  DecodeTime(value, hh, nn, ss, ms);
  QString result = Two(d) + u'-' + Two(m) + u'-' + QString::number(y);
  if (hh || nn || ss || ms)
    result += u' ' + Two(hh) + u':' + Two(nn) + u':' + Two(ss);
  return result;
}
