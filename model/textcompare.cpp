#include "model/textcompare.h"

namespace {
char16_t FoldAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}
}  // namespace

QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size() - 1;
  while (first <= last && text.at(first).unicode() <= u' ')
    ++first;
  while (last >= first && text.at(last).unicode() <= u' ')
    --last;
  if (first == 0 && last == text.size() - 1)
    return text;
  return text.mid(first, last - first + 1);
}

bool IsBlankText(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > u' ')
      return false;
  return true;
}

int CompareTextAscii(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ca = FoldAscii(a.at(i).unicode());
    const char16_t cb = FoldAscii(b.at(i).unicode());
    if (ca != cb)
      return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameTextAscii(const QString& a, const QString& b) {
  return a.size() == b.size() && CompareTextAscii(a, b) == 0;
}
