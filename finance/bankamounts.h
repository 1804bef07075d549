#pragma once

#include "foundation/currency.h"

#include <QString>

// The amount in whole cents, halves to even as the currency type rounds: bank files carry
// cents, and their control sums must equal the sum of the amounts they show.
inline Currency RoundToCents(Currency amount) {
  return Currency::Parse(amount.ToString(2));
}

// An amount as a refusal shows it: two decimals, more only where it has them (0.004).
inline QString ShownAmount(Currency amount) {
  QString text = amount.ToString(4);
  while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
    text.chop(1);
  return text;
}
