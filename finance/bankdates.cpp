#include "finance/bankdates.h"

namespace {
struct TParts {
  int Year, Month, Day, Hour, Minute, Second, MSec;
};

TParts Split(TDateTime value) {
  TParts p{};
  DecodeDate(value, p.Year, p.Month, p.Day);
  DecodeTime(value, p.Hour, p.Minute, p.Second, p.MSec);
  return p;
}

QString Digits(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
}  // namespace

QString BankDateText(TDateTime value) {
  const TParts p = Split(value);
  return Digits(p.Year, 4) + QLatin1Char('-') + Digits(p.Month, 2) + QLatin1Char('-') + Digits(p.Day, 2);
}

QString BankDateTimeText(TDateTime value) {
  const TParts p = Split(value);
  return BankDateText(value) + QLatin1Char('T') + Digits(p.Hour, 2) + QLatin1Char(':') + Digits(p.Minute, 2) +
         QLatin1Char(':') + Digits(p.Second, 2);
}

QString BankDayText(TDateTime value) {
  const TParts p = Split(value);
  return Digits(p.Year, 4) + Digits(p.Month, 2) + Digits(p.Day, 2);
}

QString BankStampText(TDateTime value) {
  const TParts p = Split(value);
  return BankDayText(value) + Digits(p.Hour, 2) + Digits(p.Minute, 2) + Digits(p.Second, 2);
}

QString BankShortDateText(TDateTime value) {
  const TParts p = Split(value);
  return Digits(p.Day, 2) + Digits(p.Month, 2) + Digits(p.Year % 100, 2);
}
