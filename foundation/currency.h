#pragma once

#include <QString>
#include <compare>
#include <cstdint>

// Money as a whole number of ten-thousandths, so sums of fees and prize money are exact.
class Currency {
 public:
  static constexpr int64_t Scale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
  static constexpr Currency FromInt(int64_t units) { return Currency(units * Scale); }
  // Rounds to the nearest ten-thousandth, halves to even; raises EIntOverflow out of range.
  static Currency FromDouble(double value);

  // Exact decimal parse: optional sign, digits, optional "." or "," and decimals.
  // Decimals past the fourth round half to even. Blanks around the number are allowed.
  static bool TryParse(const QString& text, Currency& result);
  static Currency Parse(const QString& text);  // raises EConvertError

  constexpr int64_t Raw() const { return FValue; }
  double ToDouble() const { return static_cast<double>(FValue) / Scale; }
  // Fixed notation with the given number of decimals (0..4), "." as separator,
  // rounding half to even where decimals are dropped.
  QString ToString(int decimals = 2) const;

  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency operator-() const;
  Currency operator*(int64_t factor) const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  constexpr explicit Currency(int64_t raw) : FValue(raw) {}
  int64_t FValue = 0;
};

// An amount times a rate held as money (an exchange rate of 1.2345 as 12345 ten-thousandths):
// the product is exact in 128 bits and rounded half to even to the ten-thousandth; raises
// EIntOverflow when the result does not fit.
Currency MultiplyCurrency(Currency amount, Currency rate);
// Fixed notation with the decimals; empty for 0.
QString CurrencyOrEmpty(Currency value, int decimals = 2);
