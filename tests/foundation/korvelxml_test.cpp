#include "foundation/korvelxml.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>

namespace {
const QString Decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

// A message class as the links write them: a root element and one envelope group.
class TTestMessage : public TKorvelXml {
 public:
  using TKorvelXml::TKorvelXml;
  TXMLNode* Header = nullptr;
  int LoadedCount = 0;

  void Build() {
    SetXmlRoot(XmlDoc()->Document()->Nodes().Add(u"KORVELXML"_qs));
    Header = AddGroup(XmlRoot(), u"Header"_qs);
  }

 protected:
  void DocumentLoaded() override {
    ++LoadedCount;
    SetXmlRoot(XmlDoc()->FindNode(u"KORVELXML"_qs));
    Header = XmlRoot() ? GetGroup(XmlRoot(), u"header"_qs) : nullptr;
  }
};

QByteArray Saved(const TKorvelXml& doc) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  doc.SaveToStream(buffer);
  return buffer.data();
}

void ReloadFromStream(TTestMessage& into, const TTestMessage& from) {
  QBuffer buffer;
  buffer.setData(Saved(from));
  buffer.open(QIODevice::ReadOnly);
  buffer.seek(buffer.size());  // loading starts at 0 whatever the position
  into.LoadFromStream(buffer);
}
}  // namespace

TEST(KorvelXml, WritesTheVocabularyOfEachType) {
  struct Case {
    const char* name;
    std::function<void(TKorvelXml&, TXMLNode*)> add;
    QString xml;
  } cases[] = {
      {"string", [](TKorvelXml& k, TXMLNode* n) { k.AddStringItem(n, u"Name"_qs, u"Smith & Sons"_qs); },
       u"<ITEM ID=\"Name\" TYPE=\"String\">Smith &amp; Sons</ITEM>"_qs},
      {"integer", [](TKorvelXml& k, TXMLNode* n) { k.AddIntegerItem(n, u"Count"_qs, -12); },
       u"<ITEM ID=\"Count\" TYPE=\"Integer\">-12</ITEM>"_qs},
      {"bool", [](TKorvelXml& k, TXMLNode* n) { k.AddBooleanItem(n, u"Paid"_qs, true); },
       u"<ITEM ID=\"Paid\" TYPE=\"Bool\">true</ITEM>"_qs},
      {"date-time",
       [](TKorvelXml& k, TXMLNode* n) {
         k.AddDateTimeItem(n, u"Created"_qs, EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 120));
       },
       u"<ITEM ID=\"Created\" TYPE=\"DateTime\"><DATETIME Y=\"2025\" MM=\"3\" D=\"7\" H=\"14\" M=\"5\" "
       u"S=\"9\" "
       "MS=\"120\" /></ITEM>"_qs},
      {"noon of day zero", [](TKorvelXml& k, TXMLNode* n) { k.AddDateTimeItem(n, u"Sent"_qs, 0.5); },
       u"<ITEM ID=\"Sent\" TYPE=\"DateTime\"><DATETIME Y=\"1899\" MM=\"12\" D=\"30\" H=\"12\" M=\"0\" "
       u"S=\"0\" "
       "MS=\"0\" /></ITEM>"_qs},
      {"time drops the date",
       [](TKorvelXml& k, TXMLNode* n) { k.AddTimeItem(n, u"Start"_qs, 45000 + EncodeTime(9, 30, 0, 0)); },
       u"<ITEM ID=\"Start\" TYPE=\"Time\"><TIME H=\"9\" M=\"30\" S=\"0\" MS=\"0\" /></ITEM>"_qs},
      {"time of 0 is midnight", [](TKorvelXml& k, TXMLNode* n) { k.AddTimeItem(n, u"T"_qs, 0); },
       u"<ITEM ID=\"T\" TYPE=\"Time\"><TIME H=\"0\" M=\"0\" S=\"0\" MS=\"0\" /></ITEM>"_qs},
      {"html", [](TKorvelXml& k, TXMLNode* n) { k.AddHtmlItem(n, u"Body"_qs, u"<p>Welcome</p>"_qs); },
       u"<ITEM ID=\"Body\" TYPE=\"Html\"><![CDATA[<p>Welcome</p>]]></ITEM>"_qs},
      {"html with ]]> is split",
       [](TKorvelXml& k, TXMLNode* n) { k.AddHtmlItem(n, u"Body"_qs, u"a]]>b"_qs); },
       u"<ITEM ID=\"Body\" TYPE=\"Html\"><![CDATA[a]]]]><![CDATA[>b]]></ITEM>"_qs},
      {"group",
       [](TKorvelXml& k, TXMLNode* n) {
         TXMLNode* g = k.AddGroup(n, u"Version"_qs);
         k.AddIntegerItem(g, u"Hi"_qs, 2);
         k.AddIntegerItem(g, u"Lo"_qs, 1);
       },
       u"<GROUP ID=\"Version\"><ITEM ID=\"Hi\" TYPE=\"Integer\">2</ITEM><ITEM ID=\"Lo\" "
       u"TYPE=\"Integer\">1</ITEM>"
       "</GROUP>"_qs},
      {"empty string written on request",
       [](TKorvelXml& k, TXMLNode* n) { k.AddStringItem(n, u"Note"_qs, u""_qs, false); },
       u"<ITEM ID=\"Note\" TYPE=\"String\" />"_qs},
      {"id is escaped", [](TKorvelXml& k, TXMLNode* n) { k.AddBooleanItem(n, u"a\"b"_qs, false); },
       u"<ITEM ID=\"a&quot;b\" TYPE=\"Bool\">false</ITEM>"_qs},
      {"utf-8 text in base64", [](TKorvelXml& k, TXMLNode* n) { k.AddBinaryItem(n, u"B"_qs, u"ä"_qs); },
       u"<ITEM ID=\"B\" TYPE=\"Base64UTF8\">w6Q=</ITEM>"_qs},
  };
  for (const auto& c : cases) {
    TKorvelXml doc;
    TXMLNode* root = doc.XmlDoc()->Document()->Nodes().Add(u"R"_qs);
    c.add(doc, root);
    EXPECT_EQ(doc.AsUnicodeString(), Decl + u"<R>"_qs + c.xml + u"</R>"_qs) << c.name;
  }
}

TEST(KorvelXml, FloatsHaveFifteenDigitsAndTheirNotation) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.0001, "0.0001"},
      {100, "100"},
      {1e-5, "1E-5"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {0, "0"},
      {-2.25, "-2.25"},
      {-1e-5, "-1E-5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {999999999999999.9, "1E15"},
      {1234567890123456789.0, "1.23456789012346E18"},
      {0.00012345, "0.00012345"},
      {0.000099999, "9.9999E-5"},
      {1e-300, "1E-300"},
      {-1.7e308, "-1.7E308"},
      {12.5e3, "12500"},
      {0.1 + 0.2, "0.3"},
  };
  for (int locale : {1033, 127}) {
    for (const auto& c : cases) {
      TKorvelXml doc(locale);
      TXMLNode* item = doc.AddFloatItem(doc.XmlRoot(), u"F"_qs, c.value);
      EXPECT_EQ(item->Text(), QString::fromLatin1(c.text)) << c.value;
      double back = doc.GetItemAsFloat(doc.XmlRoot(), u"F"_qs);
      EXPECT_NEAR(back, c.value, std::fabs(c.value) * 1e-14) << c.text;
    }
  }
  TKorvelXml doc;
  doc.LoadFromString(u"<ITEM ID=\"F\">1,5</ITEM>"_qs);
  EXPECT_EQ(doc.GetItemAsFloat(doc.XmlDoc()->Document(), u"F"_qs), 0);
}

TEST(KorvelXml, EveryTypeRoundTrips) {
  TFakeClock clock(EncodeDate(2026, 2, 3) + 0.9);
  TScopedProgramContext context;
  context->Clock = &clock;
  const int32_t integers[] = {INT32_MIN, -1, 0, 1, 7, INT32_MAX};
  const double floats[] = {0, 1.5, -0.1, 1e-5, 3.14159265358979, 1e20, -123456.789, 2.5e-300};
  const TDateTime dates[] = {EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 120),
                             EncodeDate(1, 1, 1) + EncodeTime(0, 0, 0, 1),
                             EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999),
                             EncodeDate(2024, 2, 29),
                             ComposeDateTime(-1, EncodeTime(6, 0, 0, 0)),
                             0.5};
  const TDateTime times[] = {0, EncodeTime(9, 30, 0, 0), EncodeTime(23, 59, 59, 999), EncodeTime(0, 0, 0, 1)};
  QByteArray bytes;
  for (int i = 0; i < 300; ++i)
    bytes += static_cast<char>((i * 37 + 11) & 0xFF);
  const QString text = u"Łódź – \"Müller\" & <Sons> \U0001F3BE"_qs;

  TTestMessage out;
  out.Build();
  TXMLNode* nested = out.AddGroup(out.AddGroup(out.Header, u"Outer"_qs), u"Inner"_qs);
  for (size_t i = 0; i < std::size(integers); ++i)
    out.AddIntegerItem(out.Header, u"I%1"_qs.arg(i), integers[i]);
  for (size_t i = 0; i < std::size(floats); ++i)
    out.AddFloatItem(out.Header, u"F%1"_qs.arg(i), floats[i]);
  for (size_t i = 0; i < std::size(dates); ++i)
    out.AddDateTimeItem(out.Header, u"D%1"_qs.arg(i), dates[i]);
  for (size_t i = 0; i < std::size(times); ++i)
    out.AddTimeItem(out.Header, u"T%1"_qs.arg(i), times[i]);
  out.AddBooleanItem(nested, u"Yes"_qs, true);
  out.AddBooleanItem(nested, u"No"_qs, false);
  out.AddStringItem(nested, u"S"_qs, text);
  out.AddHtmlItem(nested, u"H"_qs, u"<p class=\"x\">a > b &amp; c</p>"_qs);
  for (int length : {0, 1, 2, 3, 56, 57, 58, 300}) {
    QBuffer source;
    source.setData(bytes.left(length));
    source.open(QIODevice::ReadOnly);
    out.AddBinaryItem(nested, u"B%1"_qs.arg(length), source);
  }
  out.AddBinaryItem(nested, u"U"_qs, text);
  // Omitted: empty texts, the default values, the empty date.
  EXPECT_EQ(out.AddStringItem(nested, u"Empty"_qs, u""_qs), nullptr);
  EXPECT_EQ(out.AddHtmlItem(nested, u"EmptyH"_qs, u""_qs), nullptr);
  EXPECT_EQ(out.AddBinaryItem(nested, u"EmptyU"_qs, u""_qs), nullptr);
  EXPECT_EQ(out.AddIntegerItem(nested, u"Seed"_qs, 0, 0), nullptr);
  EXPECT_EQ(out.AddBooleanItem(nested, u"Flag"_qs, false, false), nullptr);
  EXPECT_EQ(out.AddFloatItem(nested, u"Fee"_qs, 0.0, 0.0), nullptr);
  EXPECT_EQ(out.AddDateTimeItem(nested, u"Sent"_qs, 0), nullptr);
  EXPECT_NE(out.AddIntegerItem(nested, u"Seed2"_qs, 1, 0), nullptr);

  for (int via = 0; via < 3; ++via) {
    TTestMessage in;
    QTemporaryDir dir;
    if (via == 0) {
      in.LoadFromString(out.AsUnicodeString());
    } else if (via == 1) {
      ReloadFromStream(in, out);
    } else {
      out.SaveToFile(dir.filePath(u"m.xml"_qs));
      in.LoadFromFile(dir.filePath(u"m.xml"_qs));
    }
    ASSERT_EQ(in.LoadedCount, 1);
    ASSERT_NE(in.Header, nullptr);
    for (size_t i = 0; i < std::size(integers); ++i)
      EXPECT_EQ(in.GetItemAsInteger(in.Header, u"I%1"_qs.arg(i)), integers[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
      EXPECT_NEAR(in.GetItemAsFloat(in.Header, u"F%1"_qs.arg(i)), floats[i], std::fabs(floats[i]) * 1e-14);
    for (size_t i = 0; i < std::size(dates); ++i)
      EXPECT_EQ(in.GetItemAsDateTime(in.Header, u"D%1"_qs.arg(i)), dates[i]) << i;
    for (size_t i = 0; i < std::size(times); ++i)
      EXPECT_EQ(in.GetItemAsTime(in.Header, u"T%1"_qs.arg(i)), EncodeDate(2026, 2, 3) + times[i]) << i;
    TXMLNode* inner = in.GetGroup(in.GetGroup(in.Header, u"OUTER"_qs), u"inner"_qs);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(in.GetItemAsBoolean(inner, u"Yes"_qs));
    EXPECT_FALSE(in.GetItemAsBoolean(inner, u"No"_qs, true));
    EXPECT_EQ(in.GetItemAsString(inner, u"S"_qs), text);
    EXPECT_EQ(in.GetItemAsHtml(inner, u"H"_qs), u"<p class=\"x\">a > b &amp; c</p>"_qs);
    for (int length : {0, 1, 2, 3, 56, 57, 58, 300})
      EXPECT_EQ(QByteArray::fromBase64(in.GetItemAsString(inner, u"B%1"_qs.arg(length)).toLatin1()),
                bytes.left(length));
    EXPECT_EQ(in.GetItemAsBinaryItemString(inner, u"U"_qs), text);
    EXPECT_FALSE(in.NodeExists(inner, u"Empty"_qs));
    EXPECT_FALSE(in.NodeExists(inner, u"Seed"_qs));
    EXPECT_EQ(in.GetItemAsInteger(inner, u"Seed"_qs, -1), -1);
    EXPECT_EQ(in.GetItemAsInteger(inner, u"Seed"_qs), 0);
    EXPECT_EQ(in.GetItemAsDateTime(inner, u"Sent"_qs), 0);
    EXPECT_TRUE(in.NodeExists(inner, u"seed2"_qs));
  }
}

TEST(KorvelXml, PinnedNonRoundTrips) {
  TTestMessage out;
  out.Build();
  out.AddStringItem(out.Header, u"Trim"_qs, u"  padded  "_qs);
  out.AddStringItem(out.Header, u"Lines"_qs, u"a\nb"_qs);
  out.AddHtmlItem(out.Header, u"Html"_qs, u"x]]>y"_qs);
  TXMLNode* beside = out.AddStringItem(out.Header, u"Beside"_qs, u"text"_qs);
  beside->Nodes().Add(u"CHILD"_qs);
  TTestMessage in;
  ReloadFromStream(in, out);
  EXPECT_EQ(in.GetItemAsString(in.Header, u"Trim"_qs), u"padded"_qs);
  EXPECT_EQ(in.GetItemAsString(in.Header, u"Lines"_qs), u"a\r\nb"_qs);
  EXPECT_EQ(in.GetItemAsString(in.Header, u"Beside"_qs), u""_qs);
  // The split CDATA is what goes over the wire; both readers join the sections again.
  EXPECT_TRUE(out.AsUnicodeString().contains(u"<![CDATA[x]]]]><![CDATA[>y]]>"_qs));
  EXPECT_EQ(in.GetItemAsHtml(in.Header, u"Html"_qs), u"x]]>y"_qs);
  QXmlStreamReader reader(out.AsUnicodeString());
  QString html;
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::Characters)
      html += reader.text();
  EXPECT_FALSE(reader.hasError());
  EXPECT_TRUE(html.contains(u"x]]>y"_qs));
}

TEST(KorvelXml, ReadersMatchIdsIgnoringCaseAndNeverCheckTheType) {
  TKorvelXml doc;
  doc.LoadFromString(
      u"<R><ITEM ID=\"Name\" TYPE=\"Integer\">Ann</ITEM><ITEM ID=\"b1\">TRUE</ITEM><ITEM "
      u"ID=\"b2\">True</ITEM>"
      "<ITEM ID=\"b3\">1</ITEM><ITEM ID=\"b4\">yes</ITEM><ITEM ID=\"n\">12x</ITEM><ITEM "
      "ID=\"Name\">Bob</ITEM>"
      "<ITEM ID=\"dt\"><X MM=\"0\" H=\"9\" M=\"30\"/></ITEM><ITEM ID=\"bad\"><X Y=\"2025\" MM=\"2\" "
      "D=\"30\"/></ITEM>"
      "<ITEM ID=\"big\"><X D=\"70000\"/></ITEM><GROUP ID=\"G\"/></R>"_qs);
  TXMLNode* r = doc.XmlDoc()->FindNode(u"R"_qs);
  EXPECT_EQ(doc.GetItemAsString(r, u"name"_qs), u"Ann"_qs);
  EXPECT_TRUE(doc.GetItemAsBoolean(r, u"b1"_qs));
  EXPECT_TRUE(doc.GetItemAsBoolean(r, u"b2"_qs));
  EXPECT_FALSE(doc.GetItemAsBoolean(r, u"b3"_qs, true));
  EXPECT_FALSE(doc.GetItemAsBoolean(r, u"b4"_qs));
  EXPECT_TRUE(doc.GetItemAsBoolean(r, u"missing"_qs, true));
  EXPECT_EQ(doc.GetItemAsInteger(r, u"n"_qs, 5), 5);
  EXPECT_EQ(doc.GetItemAsInteger(r, u"n"_qs), 0);
  EXPECT_EQ(doc.GetItemAsDateTime(r, u"dt"_qs), EncodeTime(9, 30, 0, 0));
  EXPECT_EQ(doc.GetItemAsDateTime(r, u"bad"_qs), 0);
  EXPECT_EQ(doc.GetItemAsDateTime(r, u"name"_qs), 0);
  EXPECT_THROW(doc.GetItemAsDateTime(r, u"big"_qs), EXmlParseError);
  EXPECT_EQ(doc.GetItemAsBinaryItemString(r, u"missing"_qs), QString());
  EXPECT_NE(doc.GetGroup(r, u"g"_qs), nullptr);
  EXPECT_EQ(doc.GetGroup(r, u"name"_qs), nullptr);
  EXPECT_EQ(doc.GetItemAsString(nullptr, u"x"_qs), QString());
}

TEST(KorvelXml, Base64IsBrokenIntoLinesOf76) {
  TKorvelXml doc;
  QByteArray bytes(200, '\xAB');
  QBuffer source;
  source.setData(bytes);
  source.open(QIODevice::ReadOnly);
  source.seek(20);  // from the current position on
  TXMLNode* item = doc.AddBinaryItem(doc.XmlRoot(), u"B"_qs, source);
  QStringList lines = item->EncodedText().split(u"\r\n"_qs);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0].size(), 76);
  EXPECT_EQ(lines[2].size(), 76);
  EXPECT_EQ(lines[3], u"q6urq6urq6ur"_qs);
  EXPECT_EQ(QByteArray::fromBase64(lines.join(QString()).toLatin1()), bytes.mid(20));
}

TEST(KorvelXml, TruncatedMessagesRaiseAndLeaveNothingBehind) {
  TTestMessage full;
  full.Build();
  full.AddStringItem(full.Header, u"S"_qs, u"value"_qs);
  QString text = full.AsUnicodeString();
  for (qsizetype cut = text.indexOf(u"<KORVELXML"_qs) + 1; cut < text.size(); ++cut) {
    TTestMessage in;
    EXPECT_THROW(in.LoadFromString(text.left(cut)), EXmlParseError) << cut;
    EXPECT_TRUE(in.IsEmpty());
    EXPECT_EQ(in.XmlRoot(), in.XmlDoc()->Document());
    EXPECT_EQ(in.LoadedCount, 0);
  }
  TTestMessage in;
  in.LoadFromString(text);
  EXPECT_EQ(in.GetItemAsString(in.Header, u"s"_qs), u"value"_qs);
  // Loading replaces the document.
  in.LoadFromString(text);
  EXPECT_EQ(in.XmlDoc()->Document()->Nodes().Count(), 1);
  in.Clear();
  EXPECT_TRUE(in.IsEmpty());
  EXPECT_EQ(in.XmlRoot(), in.XmlDoc()->Document());
}

TEST(KorvelXml, RefusedMessagesLeaveNothingBehind) {
  // Each is refused after part of it was read; the part must go with it.
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"nested too deep",
       u"<KORVELXML><GROUP ID=\"Header\"/>"_qs + QString(u"<GROUP>"_qs).repeated(TSimpleXML::MaxDepth + 1)},
      {"too many attributes",
       u"<KORVELXML><GROUP ID=\"Header\"/><GROUP"_qs + QString(u" a=\"1\""_qs).repeated(300) + u"/>"_qs},
      {"empty markup", u"<KORVELXML><GROUP ID=\"Header\"/><></KORVELXML>"_qs},
  };
  for (const auto& c : cases) {
    TTestMessage in;
    in.Build();
    EXPECT_THROW(in.LoadFromString(c.text), EXmlParseError) << c.name;
    EXPECT_TRUE(in.IsEmpty()) << c.name;
    EXPECT_EQ(in.XmlRoot(), in.XmlDoc()->Document()) << c.name;
    EXPECT_EQ(in.LoadedCount, 0) << c.name;
  }
}

TEST(KorvelXml, SavingToAStreamRewritesItWhole) {
  TTestMessage doc;
  doc.Build();
  QBuffer buffer;
  buffer.setData(QByteArray(1000, ' ') + "<stale/>");
  buffer.open(QIODevice::ReadWrite);
  buffer.seek(400);
  doc.SaveToStream(buffer);
  EXPECT_EQ(buffer.data(), "\xEF\xBB\xBF" + doc.AsUnicodeString().toUtf8() + "\r\n");
  EXPECT_EQ(doc.AsUnicodeString(), Decl + u"<KORVELXML><GROUP ID=\"Header\" /></KORVELXML>"_qs);
}
