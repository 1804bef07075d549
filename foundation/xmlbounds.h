#pragma once

#include <QByteArrayView>
#include <QStringView>

// Limits on the shape of XML that comes from outside: a peer on the network, a server's reply,
// a file someone else wrote. Our own documents nest a dozen levels at most (a SOAP reply about
// twenty-five) and carry at most some twenty attributes on one element, so these limits sit far
// above anything a real peer sends, and far below where the parsers' work stops growing in step
// with the input.
inline constexpr int XmlMaxDepth = 512;
inline constexpr int XmlMaxAttributes = 256;

struct TXmlBounds {
  int MaxDepth = XmlMaxDepth;            // elements open at once
  int MaxAttributes = XmlMaxAttributes;  // on one element
};

// One linear pass over the text before a conforming parser sees it: Qt's DOM slows down with
// the square of the nesting depth, and Qt's stream reader with the square of the attributes of
// one element. Raises EXmlParseError naming the limit passed, and for a document type
// declaration (nothing we read has one, and one could define entities to expand). On
// well-formed text it counts exactly what a parser counts; on damaged text it counts as a
// parser would up to the damage, where the parser stops anyway. Text that ends inside a markup
// passes: the parser reports the truncation.
void CheckXmlBounds(QStringView text, const TXmlBounds& bounds = {});
// The same for the bytes a parser would decode: UTF-16 and UTF-32 (by byte-order mark or by the
// zero bytes around the first "<") are decoded first; any other encoding is scanned as bytes,
// which is exact for every encoding that writes markup characters as ASCII.
void CheckXmlBounds(QByteArrayView bytes, const TXmlBounds& bounds = {});
