#include "foundation/xmlbounds.h"

#include "foundation/xmlerrors.h"

#include <gtest/gtest.h>
#include <QStringEncoder>

namespace {
QString Nested(int depth, const QString& inner = QString()) {
  return QString(u"<x>"_qs).repeated(depth) + inner + QString(u"</x>"_qs).repeated(depth);
}

QString WithAttributes(int count) {
  QString text = u"<a"_qs;
  for (int i = 0; i < count; ++i)
    text += u" a%1=\"%1\""_qs.arg(i);
  return text + u"/>"_qs;
}

// The message CheckXmlBounds raised for the text, as text and as UTF-8 and UTF-16 bytes alike.
QString Refusal(const QString& text) {
  QString messages[3];
  auto run = [&](int i, auto input) {
    try {
      CheckXmlBounds(input);
    } catch (const EXmlParseError& e) {
      messages[i] = e.Message();
    }
  };
  run(0, QStringView(text));
  const QByteArray utf8 = text.toUtf8();
  run(1, QByteArrayView(utf8));
  const QByteArray utf16 =
      QByteArray("\xFF\xFE", 2) + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
  run(2, QByteArrayView(utf16));
  EXPECT_EQ(messages[0], messages[1]) << "UTF-8";
  EXPECT_EQ(messages[0], messages[2]) << "UTF-16";
  return messages[0];
}
}  // namespace

TEST(XmlBounds, CountsWhatAParserCounts) {
  const QString deep = u"XML elements nested deeper than 512 levels"_qs;
  const QString wide = u"An XML element with more than 256 attributes"_qs;
  const QString doctype = u"A document type declaration is not accepted"_qs;
  const struct {
    const char* name;
    QString text;
    QString error;
  } cases[] = {
      {"512 levels", Nested(512), QString()},
      {"513 levels", Nested(513), deep},
      {"100,000 levels", Nested(100000), deep},
      {"100,000 levels never closed", QString(u"<x>"_qs).repeated(100000), deep},
      {"empty elements do not nest", Nested(511, QString(u"<y/>"_qs).repeated(1000)), QString()},
      {"siblings do not nest", QString(u"<x></x>"_qs).repeated(100000), QString()},
      {"256 attributes", WithAttributes(256), QString()},
      {"257 attributes", WithAttributes(257), wide},
      {"100,000 attributes", WithAttributes(100000), wide},
      {"quoted '=' and '>' are values", u"<a b=\"=>=\" c='\"=>'/>"_qs + Nested(512), QString()},
      {"'/' in a value leaves the element open", u"<a b=\"/\">"_qs + Nested(512) + u"</a>"_qs, deep},
      {"comments, CDATA and instructions hide markup",
       u"<?xml version=\"1.0\"?><r><!-- <x><x> --><![CDATA[<x a=1 b=2>]]><?pi <x>?>"_qs + Nested(511) +
           u"</r>"_qs,
       QString()},
      {"a document type", u"<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"_qs, doctype},
      {"a declaration in content", u"<r><!ELEMENT r ANY></r>"_qs, doctype},
      {"text cut inside a start tag", u"<a b=\"1\" c"_qs, QString()},
      {"text cut inside a comment", u"<r><!-- <x>"_qs, QString()},
      {"no markup at all", u"plain text > and = and \" alone"_qs, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(c.text), c.error) << c.name;
}

TEST(XmlBounds, LimitsCanBeSetPerReader) {
  TXmlBounds bounds;
  bounds.MaxDepth = 2;
  bounds.MaxAttributes = 1;
  EXPECT_NO_THROW(CheckXmlBounds(u"<a b=\"1\"><c/><d><e/></d></a>"_qs, bounds));
  EXPECT_THROW(CheckXmlBounds(u"<a><b><c></c></b></a>"_qs, bounds), EXmlParseError);
  EXPECT_THROW(CheckXmlBounds(u"<a b=\"1\" c=\"2\"/>"_qs, bounds), EXmlParseError);
}
