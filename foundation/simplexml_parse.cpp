// The forgiving one-pass parser of TSimpleXML.
#include "foundation/simplexml.h"

#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlescape.h"
#include "foundation/xmlnode.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
bool IsWhite(QChar c) {
  char16_t u = c.unicode();
  return u == 9 || u == 10 || u == 11 || u == 12 || u == 13 || u == 32;
}

// Text read from a document in the escaped form the node keeps. Text that would already
// be written unchanged stays as it is; anything else is decoded and escaped again, so
// a stray "&" or "<" in a forgiving read cannot make what we write ill-formed.
QString EscapedForm(QStringView raw) {
  if (XmlNeedsNoEscape(raw))
    return raw.toString();
  return XmlEscape(XmlUnescape(raw));
}

// Index of the '>' that ends the markup starting at from, or -1. A quoted attribute
// value (a quote after "=") runs to its closing quote, so it may hold '>'.
qsizetype MarkupEnd(QStringView text, qsizetype from) {
  const qsizetype n = text.size();
  for (qsizetype i = from; i < n; ++i) {
    char16_t c = text[i].unicode();
    if (c == u'>')
      return i;
    if (c != u'=')
      continue;
    qsizetype j = i + 1;
    while (j < n && IsWhite(text[j]))
      ++j;
    if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
      qsizetype close = text.indexOf(text[j], j + 1);
      if (close < 0)
        return -1;
      i = close;
    }
  }
  return -1;
}

// The value of "version" or "encoding" in a declaration: after the next "=", up to white
// space (or the markup's last character), without one pair of quotes of each kind.
void ReadDeclaration(QStringView markup, QStringView key, QString& target) {
  qsizetype at = markup.indexOf(key);
  if (at < 0)
    return;
  qsizetype eq = markup.indexOf(u'=', at + key.size());
  if (eq < 0)
    return;
  QStringView v = markup.mid(eq + 1);
  qsizetype ws = -1;
  for (qsizetype i = 0; i < v.size() && ws < 0; ++i)
    if (IsWhite(v[i]))
      ws = i;
  v = ws >= 0 ? v.left(ws) : v.left(std::max<qsizetype>(0, v.size() - 1));
  for (char16_t q : {u'"', u'\''})
    if (v.size() >= 2 && v.front() == q && v.back() == q)
      v = v.sliced(1, v.size() - 2);
  target = v.toString();
}

// Element and attribute names, and short attribute values such as TYPE="Integer", repeat
// through a message; sharing one copy of each spares most of the allocations of a parse.
class TNamePool {
 public:
  QString Get(QStringView text) {
    if (text.size() > MaxLength)
      return text.toString();
    std::u16string_view key(text.utf16(), static_cast<size_t>(text.size()));
    auto it = FPool.find(key);
    if (it != FPool.end())
      return it->second;
    QString copy = text.toString();
    if (FPool.size() < MaxEntries)
      FPool.emplace(std::u16string_view(reinterpret_cast<const char16_t*>(copy.constData()), key.size()),
                    copy);
    return copy;
  }

 private:
  static constexpr qsizetype MaxLength = 24;
  static constexpr size_t MaxEntries = 4096;
  // Keys view the data of the values, which stay unchanged while the pool lives.
  std::unordered_map<std::u16string_view, QString> FPool;
};

// What one load may still add; raises once it is spent. No limit when it starts negative.
class TNodeBudget {
 public:
  explicit TNodeBudget(qsizetype limit) : FLimit(limit), FLeft(limit) {}
  void Take() {
    if (FLimit >= 0 && --FLeft < 0)
      throw EXmlParseError(LoadStr(str::xml::TooManyNodes).arg(FLimit));
  }

 private:
  qsizetype FLimit;
  qsizetype FLeft;
};

// Attributes after the element name: name = value pairs; values double-quoted,
// single-quoted (both up to the closing quote) or bare (up to white space). Text before
// an "=" that is no attribute joins the next name, as it always did.
void ReadAttributes(QStringView rest, TXMLNode* node, TNamePool& pool, TNodeBudget& budget) {
  const qsizetype n = rest.size();
  qsizetype p = 0;
  for (;;) {
    qsizetype e = rest.indexOf(u'=', p);
    if (e < 0)
      return;
    if (node->Attributes().Count() >= TSimpleXML::MaxAttributes)
      throw EXmlParseError(LoadStr(str::xml::TooManyAttributes).arg(TSimpleXML::MaxAttributes));
    budget.Take();
    QString name = pool.Get(XmlTrim(rest.sliced(p, e - p)));
    qsizetype q = e + 1;
    while (q < n && rest[q].unicode() <= 32)
      ++q;
    QStringView value;
    if (q < n && (rest[q] == u'"' || rest[q] == u'\'')) {
      qsizetype close = rest.indexOf(rest[q], q + 1);
      if (close < 0)
        close = n;
      value = rest.sliced(q + 1, close - q - 1);
      p = std::min(close + 1, n);
    } else {
      qsizetype end = q;
      while (end < n && rest[end].unicode() > 32)
        ++end;
      value = rest.sliced(q, end - q);
      p = end;
    }
    node->Attributes().AddAttribute(name, value.contains(u'&') ? XmlUnescape(value) : pool.Get(value));
  }
}

struct TOpenElement {
  TXMLNode* Node;
  qsizetype ContentStart;  // just after the start tag
  bool TextFromCData;      // the text so far came from CDATA sections
};

// A leaf's text on closing: the trimmed raw content, unless markup inside set one.
void TakeContent(const TOpenElement& open, QStringView content) {
  TXMLNode* node = open.Node;
  if (node->Nodes().Count() == 0 && XmlTrim(node->EncodedText()).isEmpty())
    node->SetEncodedText(EscapedForm(XmlTrim(content)));
}
}  // namespace

bool TSimpleXML::Parse(QStringView text) {
  static constexpr QStringView CDataStart = u"<![CDATA[";
  static constexpr QStringView CommentStart = u"<!--";
  // Open elements; the root stands at the bottom and is never closed by markup.
  std::vector<TOpenElement> open;
  TNamePool pool;
  TNodeBudget budget(FMaxNodes);
  open.push_back({FDocument.get(), 0, false});
  qsizetype pos = 0;
  bool complete = true;
  for (;;) {
    qsizetype lt = text.indexOf(u'<', pos);
    if (lt < 0) {
      complete = open.size() == 1;
      break;
    }
    QStringView tail = text.mid(lt);
    QStringView markup, cdata;
    bool isCData = false;
    qsizetype after = -1;
    if (tail.startsWith(CDataStart)) {
      qsizetype end = text.indexOf(u"]]>", lt + CDataStart.size());
      if (end >= 0) {
        isCData = true;
        cdata = text.sliced(lt + CDataStart.size(), end - lt - CDataStart.size());
        markup = text.sliced(lt + 1, end + 1 - lt);
        after = end + 3;
      }
    } else if (tail.startsWith(CommentStart)) {
      qsizetype end = text.indexOf(u"-->", lt + CommentStart.size());
      if (end >= 0) {
        markup = text.sliced(lt + 1, end + 1 - lt);
        after = end + 3;
      }
    } else {
      qsizetype gt = MarkupEnd(text, lt + 1);
      if (gt >= 0) {
        markup = text.sliced(lt + 1, gt - lt - 1);
        after = gt + 1;
      }
    }
    if (after < 0) {
      // A markup cut off by the end of the text: whatever level we are at, this is a
      // truncated document.
      complete = false;
      break;
    }
    if (markup.isEmpty())
      throw EXmlParseError(LoadStr(str::xml::EmptyMarkup).arg(lt + 1));

    TOpenElement& top = open.back();
    char16_t first = markup[0].unicode();
    if (first == u'!') {
      // Comments, CDATA and declarations give the text of an element without children.
      if (top.Node->Nodes().Count() == 0) {
        if (!isCData) {
          qsizetype start = markup.indexOf(u"![CDATA[");
          qsizetype end = start >= 0 ? markup.indexOf(u"]]", start + 8) : -1;
          if (end >= 0) {
            cdata = markup.sliced(start + 8, end - start - 8);
            isCData = true;
          }
        }
        if (isCData) {
          // Adjacent sections join, so a value we split at "]]>" reads back whole. The text is
          // taken out of the node while it grows, so it is appended to in place rather than
          // copied whole for every section: a run of sections costs their length, not its square.
          QString text;
          if (top.TextFromCData) {
            text = top.Node->EncodedText();
            top.Node->SetEncodedText(QString());
          }
          text += XmlEscape(cdata);
          top.Node->SetEncodedText(text);
          top.TextFromCData = true;
        } else {
          top.Node->SetEncodedText(XmlEscape(markup));
          top.TextFromCData = false;
        }
      }
    } else if (first == u'?') {
      ReadDeclaration(markup, u"version", FVersion);
      ReadDeclaration(markup, u"encoding", FEncoding);
    } else if (first == u'/') {
      // Any end tag closes the current element, whatever its name. At the top level it
      // ends the parse.
      if (open.size() == 1)
        break;
      TakeContent(top, text.sliced(top.ContentStart, lt - top.ContentStart));
      open.pop_back();
    } else {
      bool empty = markup.endsWith(u'/');
      if (empty)
        markup.chop(1);
      qsizetype nameEnd = 0;
      while (nameEnd < markup.size() && !IsWhite(markup[nameEnd]))
        ++nameEnd;
      if (open.size() > static_cast<size_t>(MaxDepth))
        throw EXmlParseError(LoadStr(str::xml::TooDeep).arg(MaxDepth));
      budget.Take();
      TXMLNode* child = top.Node->Nodes().Add(pool.Get(markup.left(nameEnd)));
      ReadAttributes(markup.mid(nameEnd), child, pool, budget);
      if (!empty)
        open.push_back({child, after, false});
    }
    pos = after;
  }
  // Elements left open take the rest of the text as their content.
  for (size_t i = open.size() - 1; i >= 1; --i)
    TakeContent(open[i], text.mid(open[i].ContentStart));
  return complete;
}

bool TSimpleXML::LoadFromString(QStringView text) {
  return Parse(text);
}
