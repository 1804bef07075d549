#pragma once

#include "foundation/currency.h"

// The amount in whole cents, halves to even as the currency type rounds: bank files carry
// cents, and their control sums must equal the sum of the amounts they show.
inline Currency RoundToCents(Currency amount) {
  return Currency::Parse(amount.ToString(2));
}
