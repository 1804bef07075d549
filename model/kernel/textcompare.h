#pragma once

#include "foundation/textcompare.h"

#include <QString>

// The model compares and trims texts as foundation does (FoldAZ, CompareTextAZ, SameTextAZ,
// TrimControl): the order never follows the user's locale.

inline bool IsBlankText(const QString& text) {
  return TrimControl(text).isEmpty();
}
