#include "foundation/displayformat.h"

#include "foundation/currency.h"
#include "foundation/datenames.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {
// The locale's long time as the desk clock shows it: Qt's long formats carry the time
// zone ("t"), which no time of day in a tournament needs.
QString LongTimeWithoutZone(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString out;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'')
      quoted = !quoted;
    if (!quoted && c == u't')
      continue;
    out += c;
  }
  return out.trimmed();
}

uint8_t GDateDisplayStyle = 0;
uint8_t GTimeDisplayStyle = 0;

int RunLength(const QString& s, qsizetype i) {
  qsizetype j = i;
  while (j < s.size() && s[j].toLower() == s[i].toLower())
    ++j;
  return static_cast<int>(j - i);
}

QString Quoted(const QString& literal) {
  if (literal.isEmpty())
    return {};
  QString escaped = literal;
  escaped.replace(u'\'', QStringLiteral("''"));
  return u'\'' + escaped + u'\'';
}

QChar FirstSeparator(const QString& qtFormat, QChar fallback) {
  bool quoted = false;
  for (QChar c : qtFormat) {
    if (c == u'\'') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && !c.isLetter() && !c.isSpace())
      return c;
  }
  return fallback;
}

bool HasAmPm(const QString& qtFormat) {
  bool quoted = false;
  for (QChar c : qtFormat) {
    if (c == u'\'')
      quoted = !quoted;
    else if (!quoted && (c == u'A' || c == u'a'))
      return true;
  }
  return false;
}

// Translates a classic picture pattern to a Qt date-time pattern.
QString ToQtPattern(const QString& pattern) {
  const QLocale locale;
  const bool twelveHour = pattern.contains(QStringLiteral("am/pm"), Qt::CaseInsensitive) ||
                          pattern.contains(QStringLiteral("ampm"), Qt::CaseInsensitive);
  QString out;
  QString literal;
  auto flush = [&] {
    out += Quoted(literal);
    literal.clear();
  };
  bool afterHour = false;
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern[i];
    const QChar lower = c.toLower();
    if (c == u'"' || c == u'\'') {
      qsizetype end = pattern.indexOf(c, i + 1);
      if (end < 0)
        end = pattern.size();
      literal += pattern.mid(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (pattern.mid(i, 5).compare(QStringLiteral("am/pm"), Qt::CaseInsensitive) == 0) {
      flush();
      out += c == u'a' ? QStringLiteral("ap") : QStringLiteral("AP");
      i += 5;
      continue;
    }
    if (pattern.mid(i, 4).compare(QStringLiteral("ampm"), Qt::CaseInsensitive) == 0) {
      flush();
      out += QStringLiteral("AP");
      i += 4;
      continue;
    }
    if (c == u'/') {
      literal += LocaleDateSeparator();
      ++i;
      continue;
    }
    if (c == u':') {
      literal += LocaleTimeSeparator();
      ++i;
      continue;
    }
    const int n = RunLength(pattern, i);
    QString token;
    if (lower == u'd') {
      if (n >= 6)
        token = locale.dateFormat(QLocale::LongFormat);
      else if (n == 5)
        token = locale.dateFormat(QLocale::ShortFormat);
      else
        token = QString(n, u'd');
      afterHour = false;
    } else if (lower == u'm') {
      token = afterHour ? QString(qMin(n, 2), u'm') : QString(qMin(n, 4), u'M');
      afterHour = false;
    } else if (lower == u'n') {
      token = QString(qMin(n, 2), u'm');
      afterHour = false;
    } else if (lower == u'y') {
      token = n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
      afterHour = false;
    } else if (lower == u'h') {
      token = QString(qMin(n, 2), twelveHour ? u'h' : u'H');
      afterHour = true;
    } else if (lower == u's') {
      token = QString(qMin(n, 2), u's');
      afterHour = false;
    } else if (lower == u'z') {
      token = n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
      afterHour = false;
    } else if (lower == u't') {
      token = n >= 2 ? LongTimeWithoutZone(locale) : locale.timeFormat(QLocale::ShortFormat);
      afterHour = false;
    } else {
      literal += c;
      ++i;
      continue;
    }
    flush();
    out += token;
    i += n;
  }
  flush();
  return out;
}

QString Pad(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// Renders a Qt date-time pattern with the program's date names instead of the locale's.
QString RenderQtPattern(const QString& format, const QDate& date, const QTime& time,
                        const TDateNames& names) {
  const bool twelveHour = HasAmPm(format);
  QString out;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == u'\'') {
      qsizetype j = i + 1;
      while (j < format.size()) {
        if (format[j] == u'\'') {
          if (j + 1 < format.size() && format[j + 1] == u'\'') {
            out += u'\'';
            j += 2;
            continue;
          }
          break;
        }
        out += format[j++];
      }
      i = j + 1;
      continue;
    }
    qsizetype j = i;
    while (j < format.size() && format[j] == c)
      ++j;
    int n = static_cast<int>(j - i);
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    switch (c.unicode()) {
      case u'd':
        n = qMin(n, 4);
        if (n <= 2)
          out += Pad(date.day(), n);
        else
          out += (n == 3 ? names.ShortDayNames : names.LongDayNames)[date.dayOfWeek() % 7];
        break;
      case u'M':
        n = qMin(n, 4);
        if (n <= 2)
          out += Pad(date.month(), n);
        else
          out += (n == 3 ? names.ShortMonthNames : names.LongMonthNames)[date.month() - 1];
        break;
      case u'y':
        if (n >= 4) {
          n = 4;
          out += Pad(date.year(), 4);
        } else if (n >= 2) {
          n = 2;
          out += Pad(date.year() % 100, 2);
        } else {
          out += c;
        }
        break;
      case u'h':
        n = qMin(n, 2);
        out += Pad(twelveHour ? hour12 : time.hour(), n);
        break;
      case u'H':
        n = qMin(n, 2);
        out += Pad(time.hour(), n);
        break;
      case u'm':
        n = qMin(n, 2);
        out += Pad(time.minute(), n);
        break;
      case u's':
        n = qMin(n, 2);
        out += Pad(time.second(), n);
        break;
      case u'z':
        n = n >= 3 ? 3 : 1;
        out += Pad(time.msec(), n);
        break;
      case u'A':
      case u'a': {
        n = j - i;
        bool pair = i + 1 < format.size() && format[i + 1].toLower() == u'p';
        n = pair ? 2 : 1;
        QString text = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        out += c == u'a' ? text.toLower() : text;
        break;
      }
      default:
        n = 1;
        out += c;
        break;
    }
    i += n;
  }
  return out;
}

// The month a word names (1 to 12, short or long, as the program or the locale writes it), 0
// for a weekday, which a date may carry, and -1 for any other word.
int DateNameMonth(const QString& word, const TDateNames& shown, const TDateNames& local) {
  // Some locales end a short name with a point, which the text's words leave out.
  const auto is = [&word](QString name) {
    if (name.endsWith(u'.'))
      name.chop(1);
    return !name.isEmpty() && word.compare(name, Qt::CaseInsensitive) == 0;
  };
  for (const TDateNames* names : {&shown, &local}) {
    for (int m = 0; m < 12; ++m)
      if (is(names->ShortMonthNames[size_t(m)]) || is(names->LongMonthNames[size_t(m)]))
        return m + 1;
    for (int d = 0; d < 7; ++d)
      if (is(names->ShortDayNames[size_t(d)]) || is(names->LongDayNames[size_t(d)]))
        return 0;
  }
  return -1;
}
}  // namespace

uint8_t DateDisplayStyle() {
  return GDateDisplayStyle;
}
void SetDateDisplayStyle(uint8_t style) {
  GDateDisplayStyle = style;
}
uint8_t TimeDisplayStyle() {
  return GTimeDisplayStyle;
}
void SetTimeDisplayStyle(uint8_t style) {
  GTimeDisplayStyle = style;
}

QChar LocaleDateSeparator() {
  return FirstSeparator(QLocale().dateFormat(QLocale::ShortFormat), u'/');
}

QChar LocaleTimeSeparator() {
  return FirstSeparator(QLocale().timeFormat(QLocale::ShortFormat), u':');
}

QString FormatDateTime(const QString& pattern, TDateTime value) {
  QDate date = ToQDate(value);
  QTime time = ToQTime(value);
  return RenderQtPattern(ToQtPattern(pattern), date, time, CurrentDateNames());
}

QString FormatDateDisplay(TDateTime value) {
  if (value == 0)
    return {};
  switch (DateDisplayStyle()) {
    case 1:
      return FormatDateTime(QStringLiteral("ddd"), value);
    case 2:
      return FormatDateTime(QStringLiteral("ddddd"), value);
    case 3:
      return FormatDateTime(QStringLiteral("dd mmm yyyy"), value);
    default:
      return FormatDateTime(QStringLiteral("ddd ddddd"), value);
  }
}

QString FormatTimeDisplay(TDateTime value) {
  if (DateTimeToTimeStamp(value).Time == 0)
    return {};
  switch (TimeDisplayStyle()) {
    case 1:
    case 3:
      return FormatDateTime(QStringLiteral("hh:nn"), value);
    case 2:
      return FormatDateTime(QStringLiteral("hh:nn AM/PM"), value);
    default:
      return FormatDateTime(QStringLiteral("t"), value);
  }
}

QString FormatDateTimeDisplay(TDateTime value) {
  return FormatDateDisplay(value) + u' ' + FormatTimeDisplay(value);
}

QString FormatDayDate(TDateTime value) {
  return value == 0 ? QString() : FormatDateTime(QStringLiteral("ddd ddddd"), value);
}

QString FormatLongDayDate(TDateTime value) {
  return value == 0 ? QString() : FormatDateTime(QStringLiteral("dddd ddddd"), value);
}

QString FormatShortDayName(TDateTime value) {
  return FormatDateTime(QStringLiteral("ddd"), value);
}

QString FormatShortTime(TDateTime value) {
  return FormatDateTime(QStringLiteral("hh:nn"), value);
}

QString FormatDateRange(TDateTime first, TDateTime last) {
  const QString full = QStringLiteral("dd mmm yyyy");
  int y1, m1, d1, y2, m2, d2;
  DecodeDate(first, y1, m1, d1);
  DecodeDate(last, y2, m2, d2);
  const QString to = QStringLiteral(" - ") + FormatDateTime(full, last);
  if (y1 == y2 && m1 == m2 && d1 == d2)
    return FormatDateTime(full, first);
  if (y1 != y2)
    return FormatDateTime(full, first) + to;
  if (m1 == m2)
    return FormatDateTime(QStringLiteral("dd"), first) + to;
  return FormatDateTime(QStringLiteral("dd mmm"), first) + to;
}

int LocaleCurrencyDecimals() {
  const QLocale locale;
  const QString zero = locale.toCurrencyString(0.0);
  const qsizetype point = zero.indexOf(locale.decimalPoint());
  if (point < 0)
    return 0;
  int n = 0;
  for (qsizetype i = point + locale.decimalPoint().size(); i < zero.size() && zero[i].isDigit(); ++i)
    ++n;
  return n;
}

QString FormatCurrencyAmount(Currency amount) {
  const int decimals = LocaleCurrencyDecimals();
  // Round exactly first, so the double handed to the locale already has the shown digits.
  const double value = amount.ToString(decimals).toDouble() + 0.0;
  return QLocale().toCurrencyString(value, QString(), decimals);
}

QString FormatFixedAmount(Currency amount) {
  QString text = amount.ToString(LocaleCurrencyDecimals());
  text.replace(u'.', QLocale().decimalPoint());
  return text;
}

std::optional<TDateTime> ParseShortDate(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return std::nullopt;
  if (const QDate iso = QDate::fromString(trimmed, Qt::ISODate); iso.isValid())
    return FromQDate(iso);
  // Day, month and year in the order the locale's short date puts them.
  QString order;
  bool quoted = false;
  for (QChar c : QLocale().dateFormat(QLocale::ShortFormat)) {
    if (c == u'\'')
      quoted = !quoted;
    else if (!quoted && (c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
      order += c;
  }
  if (order.size() != 3)
    order = QStringLiteral("dMy");
  // The text as numbers and words; whatever stands between them separates them.
  QStringList numbers;
  int month = 0;
  const TDateNames shown = CurrentDateNames(), local = LocaleDateNames();
  qsizetype i = 0;
  while (i < trimmed.size()) {
    qsizetype j = i;
    if (trimmed[i].isDigit()) {
      while (j < trimmed.size() && trimmed[j].isDigit())
        ++j;
      numbers << trimmed.mid(i, j - i);
    } else if (trimmed[i].isLetter()) {
      while (j < trimmed.size() && trimmed[j].isLetter())
        ++j;
      const int named = DateNameMonth(trimmed.mid(i, j - i), shown, local);
      if (named < 0 || (named > 0 && month > 0))
        return std::nullopt;
      if (named > 0)
        month = named;
    } else {
      ++j;
    }
    i = j;
  }
  // A named month leaves the day and the year to the numbers, in the locale's order; four
  // digits first read as year, month, day whatever the locale.
  if (month > 0)
    order.remove(u'M');
  else if (numbers.size() == 3 && numbers[0].size() == 4)
    order = QStringLiteral("yMd");
  if (numbers.size() != order.size())
    return std::nullopt;
  int day = 0, year = -1;
  for (qsizetype k = 0; k < order.size(); ++k) {
    const QString& number = numbers[k];
    if (order[k] == u'y') {
      if (number.size() != 2 && number.size() != 4)
        return std::nullopt;
      year = number.toInt();
      if (number.size() == 2) {
        const int current = QDate::currentDate().year();
        const int century = current - current % 100;
        year += year <= current % 100 ? century : century - 100;
      }
    } else if (number.size() > 2) {
      return std::nullopt;
    } else if (order[k] == u'd') {
      day = number.toInt();
    } else {
      month = number.toInt();
    }
  }
  const QDate date(year, month, day);
  if (!date.isValid())
    return std::nullopt;
  return FromQDate(date);
}
