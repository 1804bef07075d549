#pragma once

#include <QString>
#include <QStringView>

// Text comparisons that do not follow the user's locale: only the letters a to z fold,
// every other character compares by its code unit. Names in files, headers and records are
// matched this way, whatever language the desk runs in.

inline char16_t FoldAZ(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// Negative, zero or positive; an empty text sorts first.
inline int CompareTextAZ(QStringView a, QStringView b) {
  const qsizetype n = qMin(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = FoldAZ(a[i].unicode());
    const char16_t y = FoldAZ(b[i].unicode());
    if (x != y)
      return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

inline bool SameTextAZ(QStringView a, QStringView b) {
  return a.size() == b.size() && CompareTextAZ(a, b) == 0;
}

// Blanks and control characters (every code unit up to U+0020) taken off both ends.
inline QString TrimControl(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20)
    ++first;
  while (last > first && text[last - 1].unicode() <= 0x20)
    --last;
  return text.mid(first, last - first);
}
