#include "model/vocabulary/formatting.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/vocabulary/organization.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int LTA = 17;

// The significant digits of |value| rounded to `precision` of them, and the decimal
// exponent of the first digit (1234.5 with 3 gives "123" and 3).
struct TDecimal {
  QString Digits;
  int Exponent = 0;
};

TDecimal ToDecimal(double value, int precision) {
  const QString e = QString::number(std::fabs(value), 'e', precision - 1);  // "d.ddde+XX"
  const qsizetype ePos = e.indexOf(u'e');
  TDecimal d;
  d.Digits = e.left(ePos).remove(u'.');
  d.Exponent = e.mid(ePos + 1).toInt();
  return d;
}

QString ExponentText(int exponent, int minDigits, bool plusSign) {
  QString text = QString::number(std::abs(exponent)).rightJustified(std::clamp(minDigits, 0, 4), u'0');
  if (exponent < 0)
    return u'-' + text;
  return plusSign ? u'+' + text : text;
}

QString Sign(double value) {
  return value < 0 ? QStringLiteral("-") : QString();
}

QString GeneralScientific(double value, int precision, int digits) {
  const QLocale locale;
  TDecimal d = ToDecimal(value, precision);
  while (d.Digits.size() > 1 && d.Digits.endsWith(u'0'))
    d.Digits.chop(1);
  QString mantissa = d.Digits.left(1);
  if (d.Digits.size() > 1)
    mantissa += locale.decimalPoint() + d.Digits.mid(1);
  return Sign(value) + mantissa + u'E' + ExponentText(d.Exponent, digits, false);
}

QString General(double value, int precision, int digits) {
  if (value == 0)
    return QStringLiteral("0");
  const TDecimal d = ToDecimal(value, precision);
  if (d.Exponent + 1 > precision || d.Exponent + 1 < -3)
    return GeneralScientific(value, precision, digits);
  const int decimals = std::max(0, precision - 1 - d.Exponent);
  QString text = QString::number(std::fabs(value), 'f', decimals);
  if (text.contains(u'.')) {
    while (text.endsWith(u'0'))
      text.chop(1);
    if (text.endsWith(u'.'))
      text.chop(1);
  }
  text.replace(u'.', QLocale().decimalPoint());
  return Sign(value) + text;
}

QString Exponent(double value, int precision, int digits) {
  const TDecimal d = ToDecimal(value, precision);
  QString mantissa = d.Digits.left(1);
  if (d.Digits.size() > 1)
    mantissa += QLocale().decimalPoint() + d.Digits.mid(1);
  const int exponent = value == 0 ? 0 : d.Exponent;
  return Sign(value) + mantissa + u'E' + ExponentText(exponent, digits, true);
}

QString Fixed(double value, int precision, int digits, bool thousands) {
  const QLocale locale;
  digits = std::clamp(digits, 0, 18);
  const QString text = QString::number(std::fabs(value), 'f', digits);
  const qsizetype point = text.indexOf(u'.');
  QString integral = point < 0 ? text : text.left(point);
  if (integral.size() > precision)
    return GeneralScientific(value, precision, 0);
  const QString fraction = point < 0 ? QString() : text.mid(point + 1);
  // A value that rounds to zero shows no sign.
  const bool zero = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0' || c == u'.'; });
  if (thousands)
    for (qsizetype i = integral.size() - 3; i > 0; i -= 3)
      integral.insert(i, locale.groupSeparator());
  QString result = integral;
  if (!fraction.isEmpty())
    result += locale.decimalPoint() + fraction;
  return (value < 0 && !zero) ? u'-' + result : result;
}

QString FixedText(double value, int precision, int digits) {
  return FloatToStrF(value, ffFixed, precision, digits);
}

struct TLetterRating {
  int Tenths;
  const char* Text;
};

// Organization 17's letter ratings from 11 up, by the rating times ten.
constexpr TLetterRating LTALetterRatings[] = {
    {110, "G1*"}, {111, "G1"}, {112, "G2"}, {113, "G3"}, {114, "G4"}, {120, "O1*"}, {121, "O1"},
    {122, "O2"},  {123, "O3"}, {124, "O4"}, {131, "R1"}, {132, "R2"}, {133, "R3"},  {134, "R4"},
};

// The rating times ten, rounded halves to even; nullopt when it cannot be a table value.
std::optional<int> Tenths(double rating) {
  if (!std::isfinite(rating) || std::fabs(rating) > 1e8)
    return std::nullopt;
  return static_cast<int>(Round(rating * 10));
}

}  // namespace

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  precision = std::clamp(precision, 1, 15);
  switch (format) {
    case ffGeneral:
      return General(value, precision, digits);
    case ffExponent:
      return Exponent(value, precision, digits);
    case ffFixed:
      return Fixed(value, precision, digits, false);
    case ffNumber:
      return Fixed(value, precision, digits, true);
    case ffCurrency: {
      const QLocale locale;
      return locale.toCurrencyString(value, locale.currencySymbol(), std::clamp(digits, 0, 18));
    }
  }
  return {};
}

QString FormatFloatOrEmpty(TFloatFormat format, int precision, int digits, double value) {
  return value == 0 ? QString() : FloatToStrF(value, format, precision, digits);
}

QString FormatPoints(double points) {
  return FormatFloatOrEmpty(ffFixed, 8, Program().Organization == 69 ? 4 : 2, points);
}

QString FormatRanking(int32_t ranking) {
  return ranking >= 999999 ? QString() : QString::number(ranking);
}

QString FormatDecimal1(double value) {
  return FormatFloatOrEmpty(ffFixed, 5, 1, value);
}

QString FormatZRP(double value) {
  return FormatFloatOrEmpty(ffFixed, 4, OrganizationProfile().ZRPDecimals, value);
}

QString FormatUTR(double value) {
  return FormatFloatOrEmpty(ffFixed, 4, 2, value);
}

QString FormatRating(double rating) {
  if (rating == 0)
    return {};
  const int org = Program().Organization;
  if (org != LTA)
    return FixedText(rating, 5, org == 89 ? 2 : 4);
  if (rating < 11)
    return FixedText(rating, 4, 1);
  const std::optional<int> tenths = Tenths(rating);
  if (tenths)
    for (const TLetterRating& row : LTALetterRatings)
      if (row.Tenths == *tenths)
        return QString::fromUtf8(row.Text);
  return {};
}

QString FormatDisplayDate(TDateTime date) {
  if (date == 0)
    return {};
  const QLocale locale;
  const QDate day = ToQDate(date);
  if (IsFederationEdition())
    return QStringLiteral("%1 %2 %3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(locale.monthName(day.month(), QLocale::ShortFormat))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
  return locale.toString(day, QLocale::ShortFormat);
}

QString FormatZeroPadded(int32_t value, int32_t reference) {
  const int width = static_cast<int>(QString::number(reference).size());
  const QString digits = QString::number(std::abs(static_cast<int64_t>(value))).rightJustified(width, u'0');
  return value < 0 ? u'-' + digits : digits;
}

double ParseRating(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32)
    ++begin;
  while (end > begin && text[end - 1].unicode() <= 32)
    --end;
  const QString trimmed = text.mid(begin, end - begin);

  // Either separator is accepted: both become the one the conversion expects.
  QString number = trimmed;
  number.replace(u',', u'.');
  bool ok = false;
  double value = QLocale::c().toDouble(number, &ok);
  if (!ok || !std::isfinite(value))
    value = 0;

  if (value != 0 || Program().Organization != LTA || trimmed.size() < 2)
    return value;
  const QChar letter = trimmed.front().toUpper();
  const QChar last = trimmed.back();
  int digit;
  if (last == u'*')
    digit = 0;
  else if (last >= u'0' && last <= u'9')
    digit = last.unicode() - u'0';
  else
    return 0;
  if (digit > 4)
    return 0;
  int base;
  if (letter == u'G')
    base = 11;
  else if (letter == u'O')
    base = 12;
  else if (letter == u'R')
    base = 13;
  else
    return 0;
  return base + digit / 10.0;
}

int LTARatingOrdinal(double rating) {
  const std::optional<int> tenths = Tenths(rating);
  if (!tenths)
    return 0;
  const int t = *tenths;
  // The numeric ratings n.1 and n.2 for n = 1..10.
  if (t >= 11 && t <= 102 && (t % 10 == 1 || t % 10 == 2))
    return 2 * (t / 10) - (t % 10 == 1 ? 1 : 0);
  int ordinal = 21;
  for (const TLetterRating& row : LTALetterRatings) {
    if (row.Tenths == t)
      return ordinal;
    ++ordinal;
  }
  return 0;
}
