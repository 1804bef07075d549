#include "foundation/xmlbounds.h"

#include "foundation/xmlerrors.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

namespace {
// Scans code units of UTF-16 text or of ASCII-compatible bytes alike; only markup characters,
// all of them ASCII, are looked at.
template <class TUnit>
class TBoundsScanner {
 public:
  TBoundsScanner(const TUnit* text, qsizetype size, const TXmlBounds& bounds)
      : FText(text), FSize(size), FBounds(bounds) {}

  void Run() {
    qsizetype at = 0;
    int depth = 0;
    while (at < FSize) {
      if (Unit(at) != '<') {
        ++at;
        continue;
      }
      qsizetype next = -1;
      if (StartsWith(at, "<!--")) {
        next = After(at + 4, "-->");
      } else if (StartsWith(at, "<![CDATA[")) {
        next = After(at + 9, "]]>");
      } else if (StartsWith(at, "<?")) {
        next = After(at + 2, "?>");
      } else if (StartsWith(at, "<!")) {
        // A document type declaration, or a declaration a parser refuses outside of one.
        throw EXmlParseError(LoadStr(str::xml::DocumentType));
      } else if (StartsWith(at, "</")) {
        next = After(at + 2, ">");
        depth = std::max(0, depth - 1);
      } else {
        bool empty = false;
        next = StartTagEnd(at + 1, empty);
        if (next >= 0 && !empty && ++depth > FBounds.MaxDepth)
          throw EXmlParseError(LoadStr(str::xml::TooDeep).arg(FBounds.MaxDepth));
      }
      if (next < 0)
        return;
      at = next;
    }
  }

 private:
  char16_t Unit(qsizetype at) const { return char16_t(std::make_unsigned_t<TUnit>(FText[at])); }

  bool StartsWith(qsizetype at, const char* ascii) const {
    for (qsizetype i = 0; ascii[i]; ++i)
      if (at + i >= FSize || Unit(at + i) != char16_t(ascii[i]))
        return false;
    return true;
  }

  // Just after the first `ascii` from `from` on, or -1 when the text ends first.
  qsizetype After(qsizetype from, const char* ascii) const {
    const qsizetype length = qsizetype(std::char_traits<char>::length(ascii));
    for (qsizetype at = from; at + length <= FSize; ++at)
      if (StartsWith(at, ascii))
        return at + length;
    return -1;
  }

  // Just after the ">" that ends a start tag, or -1. Attribute values are quoted, so a quote
  // opens a value up to the same quote, and every "=" outside values is one attribute.
  qsizetype StartTagEnd(qsizetype from, bool& empty) const {
    char16_t quote = 0;
    char16_t previous = 0;
    int attributes = 0;
    for (qsizetype at = from; at < FSize; ++at) {
      const char16_t c = Unit(at);
      if (quote) {
        if (c == quote)
          quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '=') {
        if (++attributes > FBounds.MaxAttributes)
          throw EXmlParseError(LoadStr(str::xml::TooManyAttributes).arg(FBounds.MaxAttributes));
      } else if (c == '>') {
        empty = previous == '/';
        return at + 1;
      }
      previous = c;
    }
    return -1;
  }

  const TUnit* FText;
  qsizetype FSize;
  const TXmlBounds& FBounds;
};
}  // namespace

void CheckXmlBounds(QStringView text, const TXmlBounds& bounds) {
  TBoundsScanner<char16_t>(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), bounds).Run();
}

void CheckXmlBounds(QByteArrayView bytes, const TXmlBounds& bounds) {
  const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    CheckXmlBounds(QStringView(text), bounds);
    return;
  }
  TBoundsScanner<char>(bytes.data(), bytes.size(), bounds).Run();
}
