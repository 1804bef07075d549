#pragma once

#include "foundation/currency.h"

#include <QString>

// An amount written as the tests read it ("25.00").
inline Currency Money(const char* text) {
  return Currency::Parse(QString::fromLatin1(text));
}
