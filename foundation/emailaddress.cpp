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
  qsizetype at = -1;
  for (qsizetype i = 0; i < address.size(); ++i) {
    const QChar c = address[i];
    const char16_t u = c.unicode();
    // Line breaks and control characters would end a header or a command early; a blank of any
    // kind (a non-breaking one or a line separator among them) is no part of an address, and
    // one around it is a mistake the server would not forgive either.
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || c.isSpace() || u == u'<' || u == u'>' ||
        c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
      return false;
    if (u == u'@') {
      if (at >= 0)
        return false;
      at = i;
    }
  }
  // One "@" with a name before it and a domain after it: an empty address would make the
  // command "RCPT TO:<>".
  return at > 0 && at < address.size() - 1;
}
