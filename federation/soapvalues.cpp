#include "federation/soapvalues.h"

#include <QLocale>
#include <cmath>

namespace {
const QDate LeastDate(1, 1, 1);

// Reads exactly `count` ASCII digits at text[at]; -1 when they are not all there.
int Digits(QStringView text, qsizetype at, int count) {
  if (at + count > text.size())
    return -1;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char16_t c = text[at + i].unicode();
    if (c < u'0' || c > u'9')
      return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool IsXmlBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QStringView TrimBlanks(QStringView text) {
  qsizetype from = 0, to = text.size();
  while (from < to && IsXmlBlank(text[from]))
    ++from;
  while (to > from && IsXmlBlank(text[to - 1]))
    --to;
  return text.mid(from, to - from);
}
}  // namespace

TSoapDateTime TSoapDateTime::FromDateTime(TDateTime value, TZone zone, int32_t offsetMinutes) {
  TSoapDateTime result;
  const TTimeStamp stamp = DateTimeToTimeStamp(value);
  result.Date = ToQDate(value);
  result.MSecs = stamp.Time;
  result.Zone = zone;
  result.OffsetMinutes = zone == TZone::Offset ? offsetMinutes : 0;
  return result;
}

TDateTime TSoapDateTime::AsDateTime() const {
  const QDate date = Date.isValid() ? Date : LeastDate;
  return ComposeDateTime(FromQDate(date), static_cast<double>(MSecs) / MSecsPerDay);
}

TDateTime TSoapDateTime::AsUtc() const {
  const TDateTime local = AsDateTime();
  if (Zone != TZone::Offset)
    return local;
  return local - static_cast<double>(OffsetMinutes) / (24 * 60);
}

QString TSoapDateTime::ToXml() const {
  const QDate date = Date.isValid() ? Date : LeastDate;
  const int32_t ms = MSecs % 1000;
  const int32_t seconds = MSecs / 1000;
  QString text = QStringLiteral("%1-%2-%3T%4:%5:%6")
                     .arg(date.year(), 4, 10, QLatin1Char('0'))
                     .arg(date.month(), 2, 10, QLatin1Char('0'))
                     .arg(date.day(), 2, 10, QLatin1Char('0'))
                     .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                     .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  if (ms != 0) {
    QString fraction = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
      fraction.chop(1);
    text += u'.' + fraction;
  }
  if (Zone == TZone::Utc) {
    text += u'Z';
  } else if (Zone == TZone::Offset) {
    const int32_t minutes = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
    text += QStringLiteral("%1%2:%3")
                .arg(QChar(OffsetMinutes < 0 ? u'-' : u'+'))
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0'));
  }
  return text;
}

bool TSoapDateTime::TryParse(QStringView raw, TSoapDateTime& result) {
  const QStringView text = TrimBlanks(raw);
  // yyyy-MM-ddThh:mm:ss is 19 characters with fixed separators.
  if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
      text[16] != u':')
    return false;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (year < 1 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return false;
  const QDate date(year, month, day);
  if (!date.isValid())
    return false;
  qsizetype at = 19;
  int ms = 0;
  if (at < text.size() && text[at] == u'.') {
    ++at;
    int digits = 0;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
      if (digits < 3)
        ms = ms * 10 + (text[at].unicode() - u'0');
      ++digits;
      ++at;
    }
    if (digits == 0)
      return false;
    for (int k = digits; k < 3; ++k)
      ms *= 10;
  }
  TSoapDateTime parsed;
  parsed.Date = date;
  parsed.MSecs = ((hour * 60 + minute) * 60 + second) * 1000 + ms;
  if (at == text.size()) {
    parsed.Zone = TZone::None;
  } else if (text[at] == u'Z' && at + 1 == text.size()) {
    parsed.Zone = TZone::Utc;
  } else if ((text[at] == u'+' || text[at] == u'-') && at + 6 == text.size() && text[at + 3] == u':') {
    const int oh = Digits(text, at + 1, 2), om = Digits(text, at + 4, 2);
    if (oh < 0 || om < 0 || om > 59 || oh * 60 + om > 14 * 60)
      return false;
    parsed.Zone = TZone::Offset;
    parsed.OffsetMinutes = (text[at] == u'-' ? -1 : 1) * (oh * 60 + om);
  } else {
    return false;
  }
  result = parsed;
  return true;
}

bool TSoapDateTime::operator==(const TSoapDateTime& other) const {
  const QDate a = Date.isValid() ? Date : LeastDate;
  const QDate b = other.Date.isValid() ? other.Date : LeastDate;
  return a == b && MSecs == other.MSecs && Zone == other.Zone && OffsetMinutes == other.OffsetMinutes;
}

TSoapDecimal TSoapDecimal::FromCurrency(Currency value) {
  QString text = value.ToString(4);
  while (text.endsWith(u'0'))
    text.chop(1);
  if (text.endsWith(u'.'))
    text.chop(1);
  if (text == QStringLiteral("-0"))
    text = QStringLiteral("0");
  TSoapDecimal result;
  result.FText = text;
  return result;
}

TSoapDecimal TSoapDecimal::FromDouble(double value) {
  TSoapDecimal result;
  if (!std::isfinite(value))
    return result;  // the schema has no form for them; zero is the member's empty value
  QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
  if (text == QStringLiteral("-0"))
    text = QStringLiteral("0");
  result.FText = text;
  return result;
}

bool TSoapDecimal::TryParse(QStringView raw, TSoapDecimal& result) {
  const QStringView text = TrimBlanks(raw);
  qsizetype at = 0;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
    ++at;
  int digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c >= u'0' && c <= u'9') {
      ++digits;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0)
    return false;
  result.FText = text.toString();
  return true;
}

double TSoapDecimal::AsDouble() const {
  return FText.toDouble();
}

Currency TSoapDecimal::AsCurrency() const {
  return Currency::Parse(FText);
}
