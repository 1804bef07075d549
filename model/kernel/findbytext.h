#pragma once

#include "model/kernel/textcompare.h"

#include <QString>

// The look-up by a text field that most collections share: none for a text that is blank
// after trimming blanks and control characters; else the first item whose field equals the
// untrimmed text with the letters a to z folded.
template <class Items, class T>
T* FindByText(const Items& items, const QString& text, QString T::*field) {
  if (IsBlankText(text))
    return nullptr;
  for (T* item : items)
    if (SameTextAZ(item->*field, text))
      return item;
  return nullptr;
}
