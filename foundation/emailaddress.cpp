#include "foundation/emailaddress.h"

namespace {
bool IsAsciiAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsAtomChar(char16_t c) {
  if (IsAsciiAlnum(c) || (c >= 128 && c <= 255))
    return true;
  switch (c) {
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'&':
    case u'\'':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'=':
    case u'?':
    case u'^':
    case u'_':
    case u'`':
    case u'{':
    case u'|':
    case u'}':
    case u'~':
      return true;
    default:
      return false;
  }
}

enum State {
  LocalStart,
  InWord,
  InQuote,
  AfterBackslash,
  AfterQuote,
  AfterLocalDot,
  DomainStart,
  InLabel,
  AfterHyphen
};
}  // namespace

bool IsValidEmailAddress(const QString& text) {
  State state = LocalStart;
  int labels = 0;
  int labelLength = 0;
  for (QChar qc : text) {
    const char16_t c = qc.unicode();
    switch (state) {
      case LocalStart:
      case AfterLocalDot:
        if (IsAtomChar(c))
          state = InWord;
        else if (c == u'"')
          state = InQuote;
        else
          return false;
        break;
      case InWord:
        if (IsAtomChar(c))
          state = InWord;
        else if (c == u'.')
          state = AfterLocalDot;
        else if (c == u'@')
          state = DomainStart;
        else
          return false;
        break;
      case InQuote:
        if (c == u'\\')
          state = AfterBackslash;
        else if (c == u'"')
          state = AfterQuote;
        else if (c > 255 || c == 13)
          return false;
        break;
      case AfterBackslash:
        state = InQuote;
        break;
      case AfterQuote:
        if (c == u'.')
          state = AfterLocalDot;
        else if (c == u'@')
          state = DomainStart;
        else
          return false;
        break;
      case DomainStart:
        if (!IsAsciiAlnum(c))
          return false;
        ++labels;
        labelLength = 1;
        state = InLabel;
        break;
      case InLabel:
        if (IsAsciiAlnum(c))
          ++labelLength;
        else if (c == u'-')
          state = AfterHyphen;
        else if (c == u'.') {
          labelLength = 0;
          state = DomainStart;
        } else
          return false;
        break;
      case AfterHyphen:
        if (IsAsciiAlnum(c)) {
          ++labelLength;
          state = InLabel;
        } else if (c != u'-')
          return false;
        break;
    }
  }
  return state == InLabel && labels >= 2 && labelLength >= 2;
}

bool IsSafeMailAddress(const QString& address) {
  qsizetype first = 0, last = address.size();
  while (first < last && (address[first] == u' ' || address[first] == u'\t'))
    ++first;
  while (last > first && (address[last - 1] == u' ' || address[last - 1] == u'\t'))
    --last;
  for (qsizetype i = first; i < last; ++i) {
    const char16_t c = address[i].unicode();
    if (c < 0x20 || c == 0x7F || c == u' ' || c == u'<' || c == u'>')
      return false;
  }
  return true;
}
