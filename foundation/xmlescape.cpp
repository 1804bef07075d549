#include "foundation/xmlescape.h"

namespace {
constexpr char16_t Replacement = 0xFFFD;

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// A single code unit that is legal on its own (surrogates are judged in pairs by the callers).
bool IsLegalUnit(char16_t c) {
  if (c < 0x20)
    return c == 0x09 || c == 0x0A || c == 0x0D;
  return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD);
}

bool IsLegalCodePoint(char32_t c) {
  if (c < 0x20)
    return c == 0x09 || c == 0x0A || c == 0x0D;
  return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

template <typename Sink>
void ForEachSanitized(QStringView text, Sink&& sink) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = text[i].unicode();
    if (IsLegalUnit(c)) {
      sink(c);
    } else if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1].unicode())) {
      sink(c);
      sink(text[++i].unicode());
    } else {
      sink(Replacement);
    }
  }
}

// The five predefined entities; escaping and unescaping both read this one table.
struct TEntity {
  const char16_t* name;
  qsizetype length;
  char16_t value;
};
constexpr TEntity Entities[] = {
    {u"&amp;", 5, u'&'}, {u"&lt;", 4, u'<'}, {u"&gt;", 4, u'>'}, {u"&apos;", 6, u'\''}, {u"&quot;", 6, u'"'}};

const TEntity* EntityFor(char16_t c) {
  for (const TEntity& e : Entities)
    if (e.value == c)
      return &e;
  return nullptr;
}

// Decodes the reference starting at text[at] == '&'; returns its length, 0 when it is none.
qsizetype DecodeReference(QStringView text, qsizetype at, QString& out) {
  QStringView rest = text.mid(at);
  for (const auto& e : Entities)
    if (rest.startsWith(QStringView(e.name, e.length))) {
      out.append(QChar(e.value));
      return e.length;
    }
  if (rest.size() < 4 || rest[1] != u'#')
    return 0;
  bool hex = rest[2] == u'x';
  qsizetype i = hex ? 3 : 2;
  char32_t value = 0;
  qsizetype digits = 0;
  for (; i < rest.size() && rest[i] != u';'; ++i, ++digits) {
    char16_t c = rest[i].unicode();
    int d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (hex && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (hex && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      return 0;
    value = value * (hex ? 16 : 10) + d;
    if (value > 0x10FFFF)
      return 0;
  }
  if (i >= rest.size() || digits == 0 || !IsLegalCodePoint(value))
    return 0;
  char32_t cp[1] = {value};
  out.append(QString::fromUcs4(cp, 1));
  return i + 1;
}
}  // namespace

namespace {
void Escape(QString& out, QStringView text, bool attribute) {
  out.reserve(out.size() + text.size());
  ForEachSanitized(text, [&out, attribute](char16_t c) {
    switch (c) {
      case u'\t':
      case u'\n':
      case u'\r':
        if (attribute)
          out.append(c == u'\t' ? u"&#9;" : c == u'\n' ? u"&#10;" : u"&#13;");
        else
          out.append(QChar(c));
        break;
      default:
        if (const TEntity* e = EntityFor(c))
          out.append(QStringView(e->name, e->length));
        else
          out.append(QChar(c));
    }
  });
}
}  // namespace

void XmlEscapeAppend(QString& out, QStringView text) {
  Escape(out, text, false);
}

void XmlEscapeAttributeAppend(QString& out, QStringView text) {
  Escape(out, text, true);
}

QString XmlEscape(QStringView text) {
  if (XmlNeedsNoEscape(text))
    return text.toString();
  QString out;
  XmlEscapeAppend(out, text);
  return out;
}

QString XmlReplaceIllegalChars(QStringView text) {
  QString out;
  out.reserve(text.size());
  ForEachSanitized(text, [&out](char16_t c) { out.append(QChar(c)); });
  return out;
}

bool XmlNeedsNoEscape(QStringView text) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = text[i].unicode();
    if (EntityFor(c))
      return false;
    if (IsLegalUnit(c))
      continue;
    if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1].unicode())) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

QString XmlUnescape(QStringView text) {
  qsizetype amp = text.indexOf(u'&');
  if (amp < 0)
    return text.toString();
  QString out;
  out.reserve(text.size());
  out.append(text.left(amp));
  for (qsizetype i = amp; i < text.size();) {
    if (text[i] == u'&') {
      qsizetype used = DecodeReference(text, i, out);
      if (used > 0) {
        i += used;
        continue;
      }
    }
    out.append(text[i]);
    ++i;
  }
  return out;
}
