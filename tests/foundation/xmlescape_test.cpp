#include "foundation/xmlescape.h"

#include <gtest/gtest.h>

namespace {
struct TEscapeCase {
  const char* name;
  QString in;
  QString out;
};
}  // namespace

TEST(XmlEscape, MarkupCharactersBecomeEntitiesAndIllegalUnitsReplacementCharacters) {
  const QString rep(QChar(0xFFFD));
  const TEscapeCase cases[] = {
      {"the five markup characters", u"a<b & 'c' \"d\">"_qs,
       u"a&lt;b &amp; &apos;c&apos; &quot;d&quot;&gt;"_qs},
      {"tab, line feed, carriage return stay", u"a\tb\nc\rd"_qs, u"a\tb\nc\rd"_qs},
      {"control character", QString(QChar(1)), rep},
      {"NUL inside text", QString::fromUtf16(u"a\u0000b", 3), u"a"_qs + rep + u"b"_qs},
      {"U+FFFE and U+FFFF", QString(QChar(0xFFFE)) + QChar(0xFFFF), rep + rep},
      {"surrogate pair stays", QString::fromUtf16(u"x\U0001F600y"), QString::fromUtf16(u"x\U0001F600y")},
      {"lone low surrogate", QString(QChar(0xDC00)), rep},
      {"lone high surrogate before a letter", QString(QChar(0xD800)) + u"a"_qs, rep + u"a"_qs},
      {"high surrogate at the end", u"a"_qs + QChar(0xDBFF), u"a"_qs + rep},
      {"plain text unchanged", u"Müller-Łukasz 12"_qs, u"Müller-Łukasz 12"_qs},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XmlEscape(c.in), c.out) << c.name;
}

TEST(XmlEscape, UnescapeDecodesInOnePassAndOnlyLegalReferences) {
  const TEscapeCase cases[] = {
      {"entities", u"&lt;&gt;&amp;&apos;&quot;"_qs, u"<>&'\""_qs},
      {"decoded ampersand never starts a new entity", u"&amp;lt;"_qs, u"&lt;"_qs},
      {"decimal reference", u"&#65;&#233;"_qs, u"Aé"_qs},
      {"hex reference", u"&#x41;&#x1F600;"_qs, QString::fromUtf16(u"A\U0001F600")},
      {"reference to an illegal character stays", u"&#x0001;&#0;&#xD800;&#xFFFE;"_qs,
       u"&#x0001;&#0;&#xD800;&#xFFFE;"_qs},
      {"beyond Unicode stays", u"&#1114112;&#x110000;"_qs, u"&#1114112;&#x110000;"_qs},
      {"unknown entity stays", u"&nbsp; &copy;"_qs, u"&nbsp; &copy;"_qs},
      {"lone and unterminated ampersands stay", u"a & b &amp &#65 &#;"_qs, u"a & b &amp &#65 &#;"_qs},
      {"upper-case X is no hex reference", u"&#X41;"_qs, u"&#X41;"_qs},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XmlUnescape(c.in), c.out) << c.name;
}

TEST(XmlEscape, RoundTripsEveryLegalText) {
  QString all;
  for (char16_t c = 9; c < 0x3000; ++c)
    if (c == 9 || c == 10 || c == 13 || c >= 32)
      all += QChar(c);
  all += QString::fromUtf16(u"&amp; &#65; \U00010000\U0010FFFD");
  EXPECT_EQ(XmlUnescape(XmlEscape(all)), all);
  EXPECT_EQ(XmlReplaceIllegalChars(u"a\u0001]]>"_qs), u"a\uFFFD]]>"_qs);
}
