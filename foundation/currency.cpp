#include "foundation/currency.h"

#include "foundation/exceptions.h"
#include "foundation/numeric.h"

namespace {
[[noreturn]] void CurrencyOverflow() {
  throw EIntOverflow(QStringLiteral("Integer overflow"));
}

// Divide by a power of ten, rounding half to even.
int64_t DivRoundEven(int64_t value, int64_t divisor) {
  int64_t q = value / divisor;
  int64_t r = value % divisor;
  int64_t twice = (r < 0 ? -r : r) * 2;
  if (twice > divisor || (twice == divisor && q % 2 != 0))
    q += value < 0 ? -1 : 1;
  return q;
}
}  // namespace

Currency Currency::FromDouble(double value) {
  return Currency(Round(value * Scale));
}

bool Currency::TryParse(const QString& text, Currency& result) {
  QString s = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
    negative = s[i++] == u'-';
  __int128 units = 0;
  int digits = 0;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
    units = units * 10 + (s[i++].unicode() - '0');
    if (units > INT64_MAX)
      return false;
    ++digits;
  }
  __int128 fraction = 0;  // in ten-thousandths
  int fractionDigits = 0;
  bool roundUp = false, exactHalf = false, sawPastHalf = false;
  if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
    ++i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
      int d = s[i++].unicode() - '0';
      if (fractionDigits < 4)
        fraction = fraction * 10 + d;
      else if (fractionDigits == 4) {
        roundUp = d > 5;
        exactHalf = d == 5;
      } else if (d != 0)
        sawPastHalf = true;
      ++fractionDigits;
      ++digits;
    }
  }
  if (i != s.size() || digits == 0)
    return false;
  for (int k = fractionDigits; k < 4; ++k)
    fraction *= 10;
  __int128 raw = units * Scale + fraction;
  if (exactHalf && sawPastHalf)
    roundUp = true;
  else if (exactHalf && raw % 2 != 0)
    roundUp = true;
  if (roundUp)
    ++raw;
  if (negative)
    raw = -raw;
  if (raw > INT64_MAX || raw < INT64_MIN)
    return false;
  result = Currency(static_cast<int64_t>(raw));
  return true;
}

Currency Currency::Parse(const QString& text) {
  Currency result;
  if (!TryParse(text, result))
    throw EConvertError(QStringLiteral("'%1' is not a valid amount").arg(text));
  return result;
}

QString Currency::ToString(int decimals) const {
  if (decimals < 0)
    decimals = 0;
  if (decimals > 4)
    decimals = 4;
  int64_t divisor = 1;
  for (int k = decimals; k < 4; ++k)
    divisor *= 10;
  int64_t scaled = DivRoundEven(FValue, divisor);
  int64_t unit = 1;
  for (int k = 0; k < decimals; ++k)
    unit *= 10;
  bool negative = scaled < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  QString result = QString::number(magnitude / unit);
  if (decimals > 0)
    result += u'.' + QString::number(magnitude % unit).rightJustified(decimals, u'0');
  return negative ? u'-' + result : result;
}

Currency Currency::operator+(Currency other) const {
  int64_t r;
  if (__builtin_add_overflow(FValue, other.FValue, &r))
    CurrencyOverflow();
  return Currency(r);
}

Currency Currency::operator-(Currency other) const {
  int64_t r;
  if (__builtin_sub_overflow(FValue, other.FValue, &r))
    CurrencyOverflow();
  return Currency(r);
}

Currency Currency::operator-() const {
  return Currency(0) - *this;
}

Currency Currency::operator*(int64_t factor) const {
  int64_t r;
  if (__builtin_mul_overflow(FValue, factor, &r))
    CurrencyOverflow();
  return Currency(r);
}

Currency MultiplyCurrency(Currency amount, Currency rate) {
  const __int128 product = static_cast<__int128>(amount.Raw()) * rate.Raw();
  __int128 quotient = product / Currency::Scale;
  __int128 remainder = product % Currency::Scale;
  if (remainder < 0) {
    remainder += Currency::Scale;
    --quotient;
  }
  const __int128 twice = remainder * 2;
  if (twice > Currency::Scale || (twice == Currency::Scale && quotient % 2 != 0))
    ++quotient;
  if (quotient > INT64_MAX || quotient < INT64_MIN)
    CurrencyOverflow();
  return Currency::FromRaw(static_cast<int64_t>(quotient));
}

QString CurrencyOrEmpty(Currency value, int decimals) {
  return value == Currency() ? QString() : value.ToString(decimals);
}
