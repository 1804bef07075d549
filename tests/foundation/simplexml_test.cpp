#include "foundation/simplexml.h"

#include "foundation/clock.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
// name[attr=value;...]'text'{children}: enough to compare whole trees in one string.
QString Dump(const TXMLNode* node) {
  QString s = node->Name();
  if (node->Attributes().Count() > 0) {
    QStringList attributes;
    for (int i = 0; i < node->Attributes().Count(); ++i)
      attributes << node->Attributes().GetItem(i)->Name() + u'=' + node->Attributes().GetItem(i)->Value();
    s += u'[' + attributes.join(u';') + u']';
  }
  if (!node->EncodedText().isEmpty())
    s += u'\'' + node->Text() + u'\'';
  if (node->Nodes().Count() > 0) {
    QStringList children;
    for (int i = 0; i < node->Nodes().Count(); ++i)
      children << Dump(node->Nodes().GetItem(i));
    s += u'{' + children.join(u',') + u'}';
  }
  return s;
}

QString DumpChildren(const TSimpleXML& doc) {
  QStringList children;
  for (int i = 0; i < doc.Document()->Nodes().Count(); ++i)
    children << Dump(doc.Document()->Nodes().GetItem(i));
  return children.join(u',');
}

const QString SimpleDecl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

// Whether a conforming reader accepts the text, with the reason when it does not.
QString WellFormedError(const QString& text) {
  QXmlStreamReader reader(text);
  while (!reader.atEnd())
    reader.readNext();
  return reader.hasError() ? reader.errorString() : QString();
}
}  // namespace

TEST(SimpleXml, ParsesTheForgivingSubset) {
  struct Case {
    const char* name;
    QString in;
    QString tree;
  } cases[] = {
      {"text beside child elements is dropped", u"<a><b>1</b>text<c/></a>"_qs, u"a{b'1',c}"_qs},
      {"leaf text is trimmed", u"<a>  x  </a>"_qs, u"a'x'"_qs},
      {"CDATA gives the text", u"<a><![CDATA[x < y]]></a>"_qs, u"a'x < y'"_qs},
      {"CDATA runs to ]]> and may hold markup", u"<a><![CDATA[<p>x</p>]]><b/></a>"_qs, u"a'<p>x</p>'{b}"_qs},
      {"adjacent CDATA sections join", u"<a><![CDATA[x]]]]><![CDATA[>y]]></a>"_qs, u"a'x]]>y'"_qs},
      {"a run of CDATA sections joins", u"<a><![CDATA[x]]><![CDATA[&]]><![CDATA[z]]></a>"_qs, u"a'x&z'"_qs},
      {"a comment ends a run of CDATA", u"<a><![CDATA[x]]><!--c--><![CDATA[y]]><![CDATA[z]]></a>"_qs,
       u"a'yz'"_qs},
      {"CDATA keeps its blanks", u"<a><![CDATA[ x ]]></a>"_qs, u"a' x '"_qs},
      {"a comment is the text", u"<a><!-- c --></a>"_qs, u"a'!-- c --'"_qs},
      {"a comment runs to -->", u"<a><!-- x > y --></a><b/>"_qs, u"a'!-- x > y --',b"_qs},
      {"markup after children is ignored", u"<a><b/><!-- c --></a>"_qs, u"a{b}"_qs},
      {"any end tag closes", u"<a><b></c></a>"_qs, u"a{b}"_qs},
      {"unclosed element keeps its children", u"<a><b>1</b>"_qs, u"a{b'1'}"_qs},
      {"unclosed leaf takes the rest", u"<a>x y"_qs, u"a'x y'"_qs},
      {"quoting of attributes", u"<p v='x y' w=z/>"_qs, u"p[v=x y;w=z]"_qs},
      {"blanks around =", u"<p v = \"1\"  w= '2'/>"_qs, u"p[v=1;w=2]"_qs},
      {"quoted values hold > and =", u"<p t=\"1>2\" u='a=b'>x</p>"_qs, u"p[t=1>2;u=a=b]'x'"_qs},
      {"attribute entities are decoded", u"<p n=\"A &amp; B &#233; &lt;\"/>"_qs, u"p[n=A & B é <]"_qs},
      {"bare word joins the next name", u"<p checked x=\"1\"/>"_qs, u"p[checked x=1]"_qs},
      {"text entities are decoded", u"<a>x &amp; y &#65; &nbsp;</a>"_qs, u"a'x & y A &nbsp;'"_qs},
      {"stray ampersand is read as text", u"<a>x & y</a>"_qs, u"a'x & y'"_qs},
      {"several top-level elements", u"<a/>junk<b>2</b>"_qs, u"a,b'2'"_qs},
      {"declaration and doctype are skipped", u"<?xml version=\"1.0\"?><!DOCTYPE a><a/>"_qs, u"a"_qs},
      {"end tag at the top ends the parse", u"</x><a/>"_qs, u""_qs},
      {"whitespace-only CDATA falls back to the raw content", u"<a><![CDATA[ ]]></a>"_qs,
       u"a'<![CDATA[ ]]>'"_qs},
  };
  for (const auto& c : cases) {
    TSimpleXML doc;
    doc.LoadFromString(c.in);
    EXPECT_EQ(DumpChildren(doc), c.tree) << c.name;
  }
}

TEST(SimpleXml, ReportsWhetherTheDocumentWasComplete) {
  struct Case {
    QString in;
    bool complete;
  } cases[] = {
      {u""_qs, true},           {u"plain text"_qs, true},     {u"<a/>"_qs, true},
      {u"<a></a>"_qs, true},    {u"<a>"_qs, false},           {u"<a><b/>"_qs, false},
      {u"<a/><b"_qs, false},    {u"<a><!-- x"_qs, false},     {u"<a><![CDATA[x]]"_qs, false},
      {u"<a t=\"x>"_qs, false}, {u"<a><b></b></a"_qs, false},
  };
  for (const auto& c : cases) {
    TSimpleXML doc;
    EXPECT_EQ(doc.LoadFromString(c.in), c.complete) << c.in.toStdString();
  }
}

TEST(SimpleXml, RefusesEmptyMarkupAndDeepNesting) {
  for (QString text : {u"<>"_qs, u"<a><b><></b></a>"_qs}) {
    TSimpleXML doc;
    EXPECT_THROW(doc.LoadFromString(text), EXmlParseError) << text.toStdString();
  }
  auto nested = [](int depth) {
    return QString(u"<x>"_qs).repeated(depth) + QString(u"</x>"_qs).repeated(depth);
  };
  TSimpleXML ok;
  EXPECT_TRUE(ok.LoadFromString(nested(TSimpleXML::MaxDepth)));
  TSimpleXML deep;
  EXPECT_THROW(deep.LoadFromString(nested(TSimpleXML::MaxDepth + 1)), EXmlParseError);
  TSimpleXML deepEmpty;
  EXPECT_THROW(deepEmpty.LoadFromString(QString(u"<x>"_qs).repeated(TSimpleXML::MaxDepth) + u"<y/>"_qs),
               EXmlParseError);
}

TEST(SimpleXml, RefusesAnElementWithTooManyAttributes) {
  auto element = [](int count) {
    QString text = u"<a"_qs;
    for (int i = 0; i < count; ++i)
      text += u" n%1=\"v\""_qs.arg(i);
    return text + u"/>"_qs;
  };
  TSimpleXML ok;
  EXPECT_TRUE(ok.LoadFromString(element(TSimpleXML::MaxAttributes)));
  EXPECT_EQ(ok.Document()->Nodes().GetItem(0)->Attributes().Count(), TSimpleXML::MaxAttributes);
  for (int count : {TSimpleXML::MaxAttributes + 1, 100000}) {
    TSimpleXML wide;
    try {
      wide.LoadFromString(element(count));
      ADD_FAILURE() << count << " attributes read";
    } catch (const EXmlParseError& e) {
      EXPECT_EQ(e.Message(), u"An XML element with more than 256 attributes"_qs);
    }
  }
}

TEST(SimpleXml, ALoadAddsAtMostMaxNodesElementsAndAttributes) {
  const struct {
    const char* name;
    qsizetype limit;
    QString text;
    bool refused;
  } cases[] = {
      {"no limit", -1, QString(u"<a b=\"1\"/>"_qs).repeated(10000), false},
      {"elements up to the limit", 5, u"<r><a/><a/><a/><a/></r>"_qs, false},
      {"one element more", 4, u"<r><a/><a/><a/><a/></r>"_qs, true},
      {"attributes count", 5, u"<r x=\"1\"><a y=\"2\" z=\"3\"/></r>"_qs, false},
      {"one attribute more", 4, u"<r x=\"1\"><a y=\"2\" z=\"3\"/></r>"_qs, true},
      {"markup that adds no node is free", 1, u"<?xml version=\"1.0\"?><r><!--c--><![CDATA[x]]></r>"_qs,
       false},
  };
  for (const auto& c : cases) {
    TSimpleXML doc;
    doc.SetMaxNodes(c.limit);
    if (c.refused) {
      EXPECT_THROW(doc.LoadFromString(c.text), EXmlParseError) << c.name;
    }
    else
      EXPECT_TRUE(doc.LoadFromString(c.text)) << c.name;
  }
  // The limit is per load: a second load of the same size is taken.
  TSimpleXML twice;
  twice.SetMaxNodes(2);
  EXPECT_TRUE(twice.LoadFromString(u"<a><b/></a>"_qs));
  EXPECT_TRUE(twice.LoadFromString(u"<a><b/></a>"_qs));
}

TEST(SimpleXml, DeepTreesBuiltInCodeAreWrittenAndFreedWithoutRecursion) {
  auto doc = std::make_unique<TSimpleXML>();
  TXMLNode* node = doc->Document();
  for (int i = 0; i < 200000; ++i)
    node = node->Nodes().Add(u"n"_qs);
  node->SetText(u"leaf"_qs);
  QString text = doc->AsString();
  EXPECT_TRUE(text.contains(u"<n><n>leaf</n></n></n>"_qs));
  EXPECT_EQ(text.size(), SimpleDecl.size() + 200000 * 7 + 4);
  doc.reset();
}

TEST(SimpleXml, DeclarationGivesVersionAndEncoding) {
  struct Case {
    QString in, version, encoding;
  } cases[] = {
      {u"<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?><a/>"_qs, u"1.1"_qs, u"ISO-8859-1"_qs},
      {u"<?xml version='1.0' encoding='utf-8' standalone='yes'?>"_qs, u"1.0"_qs, u"utf-8"_qs},
      {u"<?xml encoding=\"x\"?>"_qs, u"1.0"_qs, u"x"_qs},
  };
  for (const auto& c : cases) {
    TSimpleXML doc;
    doc.LoadFromString(c.in);
    EXPECT_EQ(doc.Version(), c.version);
    EXPECT_EQ(doc.Encoding(), c.encoding);
  }
}

TEST(SimpleXml, TextIsKeptEscaped) {
  TSimpleXML doc;
  TXMLNode* n = doc.Document()->Nodes().Add(u"n"_qs);
  n->SetText(u"a<b & 'c' \"d\">"_qs);
  EXPECT_EQ(n->EncodedText(), u"a&lt;b &amp; &apos;c&apos; &quot;d&quot;&gt;"_qs);
  EXPECT_EQ(n->Text(), u"a<b & 'c' \"d\">"_qs);
  // Characters no XML may hold are written as U+FFFD, never as a reference to them.
  n->SetText(QString(QChar(1)));
  EXPECT_EQ(n->EncodedText(), QString(QChar(0xFFFD)));
  n->SetEncodedText(u"&amp;lt;"_qs);
  EXPECT_EQ(n->Text(), u"&lt;"_qs);
}

TEST(SimpleXml, WritesCompactAndIndentedForms) {
  TSimpleXML doc;
  TXMLNode* a = doc.Document()->Nodes().Add(u"A"_qs);
  a->Attributes().AddAttribute(u"x"_qs, 1);
  a->Nodes().Add(u"B"_qs, u"t"_qs);
  a->Nodes().Add(u"C"_qs);
  EXPECT_EQ(doc.AsString(), SimpleDecl + u"<A x=\"1\"><B>t</B><C /></A>"_qs);
  EXPECT_EQ(doc.AsFormattedString(), SimpleDecl + u"<A x=\"1\">\r\n <B>t</B>\r\n <C/>\r\n</A>\r\n"_qs);
  QString builder;
  doc.ToStringBuilder(builder);
  EXPECT_EQ(builder, doc.AsString() + QChar(0));

  struct Case {
    const char* name;
    std::function<void(TXMLNode*)> build;
    QString compact, indented;
  } cases[] = {
      {"empty", [](TXMLNode*) {}, u"<n />"_qs, u"<n/>\r\n"_qs},
      {"attribute", [](TXMLNode* n) { n->Attributes().AddAttribute(u"a"_qs, true); }, u"<n a=\"true\" />"_qs,
       u"<n a=\"true\"/>\r\n"_qs},
      {"blank text is empty only when indented", [](TXMLNode* n) { n->SetEncodedText(u" "_qs); },
       u"<n> </n>"_qs, u"<n/>\r\n"_qs},
      {"attribute values are escaped",
       [](TXMLNode* n) { n->Attributes().AddAttribute(u"v"_qs, u"\"O'Neil\" & <Sons>"_qs); },
       u"<n v=\"&quot;O&apos;Neil&quot; &amp; &lt;Sons&gt;\" />"_qs,
       u"<n v=\"&quot;O&apos;Neil&quot; &amp; &lt;Sons&gt;\"/>\r\n"_qs},
      {"a node with children writes no text",
       [](TXMLNode* n) {
         n->SetText(u"lost"_qs);
         n->Nodes().Add(u"c"_qs, u"1"_qs);
       },
       u"<n><c>1</c></n>"_qs, u"<n>\r\n <c>1</c>\r\n</n>\r\n"_qs},
      {"negative integer attribute", [](TXMLNode* n) { n->Attributes().AddAttribute(u"i"_qs, -42); },
       u"<n i=\"-42\" />"_qs, u"<n i=\"-42\"/>\r\n"_qs},
  };
  for (const auto& c : cases) {
    TSimpleXML d;
    TXMLNode* n = d.Document()->Nodes().Add(u"n"_qs);
    c.build(n);
    EXPECT_EQ(n->AsString(), c.compact) << c.name;
    EXPECT_EQ(n->AsFormattedString(), c.indented) << c.name;
  }
}

TEST(SimpleXml, WhatWeWriteIsWellFormed) {
  // Names from entries and imports reach published pages and peers' parsers.
  const QString hostile = u"O'Brien \"Bud\" & <Sons> ]]> "_qs + QChar(1) + QChar(0x1F) + QChar(0xFFFE) +
                          QChar(0xDC00) + u" \U0001F3BE tab\tend"_qs;
  TSimpleXML doc;
  TXMLNode* root = doc.Document()->Nodes().Add(u"ROOT"_qs);
  TXMLNode* player = root->Nodes().Add(u"PLAYER"_qs, hostile);
  player->Attributes().AddAttribute(u"NAME"_qs, hostile);
  root->Nodes().Add(u"EMPTY"_qs)->Attributes().AddAttribute(u"V"_qs, hostile);
  for (const QString& text : {doc.AsString(), doc.AsFormattedString()}) {
    EXPECT_EQ(WellFormedError(text), QString());
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == u"PLAYER"_qs))
      reader.readNext();
    QString expected = hostile;
    for (QChar& c : expected)
      if (c.unicode() < 9 || c == QChar(0x1F) || c == QChar(0xFFFE) || c == QChar(0xDC00))
        c = QChar(0xFFFD);
    EXPECT_EQ(reader.attributes().value(u"NAME"_qs).toString(), expected);
    EXPECT_EQ(reader.readElementText(), expected);
  }
  // And our own reader gets the same back (apart from the replaced characters).
  TSimpleXML again;
  ASSERT_TRUE(again.LoadFromString(doc.AsString()));
  EXPECT_EQ(again.FindAttributeAsString(u"ROOT\\PLAYER"_qs, u"name"_qs), player->Text());
  EXPECT_EQ(again.Document()->NodeAsString(u"ROOT\\PLAYER"_qs), player->Text());
  // Text read leniently is written well-formed again.
  TSimpleXML lenient;
  lenient.LoadFromString(u"<a t=\"<&>\">x & y > z ]]> &#1;</a>"_qs);
  EXPECT_EQ(WellFormedError(lenient.AsString()), QString());
}

TEST(SimpleXml, PathsTakeTheFirstMatchWithoutBacktracking) {
  TSimpleXML doc;
  doc.LoadFromString(
      u"<R><GROUP ID=\"Header\"><ITEM ID=\"Lo\">1</ITEM></GROUP><GROUP ID=\"header\"><ITEM ID=\"Hi\">2</ITEM>"
      "</GROUP><GROUP ID=\"Body\"><ITEM ID=\"Hi\">3</ITEM><x/><Item id=\"a/b\">4</Item></GROUP>"
      "<A><B/></A><A><C>5</C></A></R>"_qs);
  TXMLNode* r = doc.Document()->Nodes().GetItem(0);
  struct Case {
    QString path;
    QString found;  // text of the node found, "-" for none
  } selects[] = {
      {u"R/GROUP[@ID=\"header\"]/ITEM[@ID=\"Hi\"]"_qs, u"-"_qs},
      {u"R/GROUP[@ID=\"header\"]/ITEM[@ID=\"lo\"]"_qs, u"1"_qs},
      {u"r/group[@id=\"BODY\"]/item[@ID=\"hi\"]"_qs, u"3"_qs},
      {u"R/GROUP[@ID=Body]/ITEM"_qs, u"3"_qs},
      {u"R/GROUP[@ID=\"\"]/ITEM"_qs, u"1"_qs},
      {u"R/GROUP[ID]/ITEM"_qs, u"1"_qs},
      {u"R/GROUP[@ID=\"Nope\"]"_qs, u"-"_qs},
      {u"R/A/C"_qs, u"-"_qs},
  };
  for (const auto& c : selects) {
    TXMLNode* n = doc.SelectSingleNode(c.path);
    EXPECT_EQ(n ? n->Text() : u"-"_qs, c.found) << c.path.toStdString();
  }
  struct Case2 {
    QString path;
    QString found;
  } finds[] = {{u"R\\GROUP\\ITEM"_qs, u"1"_qs},
               {u"r\\a\\c"_qs, u"-"_qs},
               {u"R\\A\\B"_qs, u""_qs},
               {u"R\\"_qs, u"-"_qs},
               {u"X"_qs, u"-"_qs}};
  for (const auto& c : finds) {
    TXMLNode* n = doc.FindNode(c.path);
    EXPECT_EQ(n ? n->Text() : u"-"_qs, c.found) << c.path.toStdString();
  }
  EXPECT_EQ(r->FindNode(u"GROUP"_qs, u"ID"_qs, u"body"_qs)->AttributeAsString(u"ID"_qs), u"Body"_qs);
  TXMLNodeList list;
  doc.FindNodeName(u"item"_qs, list);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(3)->Text(), u"4"_qs);
  EXPECT_THROW(list.GetItem(4), ERangeError);
  EXPECT_THROW(r->Nodes().GetItem(-1), ERangeError);
}

TEST(SimpleXml, TypedReadersGiveDefaultsForMissingOrMalformedValues) {
  TSimpleXML doc;
  doc.LoadFromString(
      u"<R a=\"12\" b=\"TRUE\" c=\"x\"><I>-7</I><J>12x</J><T>True</T><F>1.5</F><G>1,5</G><E>2E3</E>"
      "<M>12.3456</M><K ID=\"k\">9</K></R>"_qs);
  TXMLNode* r = doc.Document()->Nodes().GetItem(0);
  TXmlFormatSettings dot, comma;
  comma.DecimalSeparator = u',';
  EXPECT_EQ(r->AttributeAsInteger(u"A"_qs), 12);
  EXPECT_EQ(r->AttributeAsInteger(u"c"_qs), 0);
  EXPECT_EQ(r->AttributeAsInteger(u"missing"_qs), 0);
  EXPECT_TRUE(r->AttributeAsBoolean(u"b"_qs));
  EXPECT_FALSE(r->AttributeAsBoolean(u"a"_qs));
  EXPECT_EQ(r->NodeAsInteger(u"I"_qs), -7);
  EXPECT_EQ(r->NodeAsInteger(u"J"_qs), 0);
  EXPECT_EQ(r->NodeAsInteger(u"Z"_qs), 0);
  EXPECT_TRUE(r->NodeAsBoolean(u"T"_qs));
  EXPECT_FALSE(r->NodeAsBoolean(u"I"_qs));
  EXPECT_EQ(r->NodeAsFloat(u"F"_qs, dot), 1.5);
  EXPECT_EQ(r->NodeAsFloat(u"G"_qs, dot), 0);
  EXPECT_EQ(r->NodeAsFloat(u"G"_qs, comma), 1.5);
  EXPECT_EQ(r->NodeAsFloat(u"E"_qs, dot), 2000);
  EXPECT_EQ(r->NodeAsCurrency(u"M"_qs, dot), Currency::FromRaw(123456));
  EXPECT_EQ(r->NodeAsCurrency(u"G"_qs, dot), Currency());
  EXPECT_EQ(r->NodeAsCurrency(u"G"_qs, comma), Currency::FromRaw(15000));
  EXPECT_EQ(r->NodeAsInteger(u"K"_qs, u"ID"_qs, u"K"_qs, -1), 9);
  EXPECT_EQ(r->NodeAsInteger(u"K"_qs, u"ID"_qs, u"other"_qs, -1), -1);
  EXPECT_EQ(r->NodeAsInteger(u"J"_qs, u"ID"_qs, u""_qs, -1), -1);
  EXPECT_TRUE(r->NodeAsBoolean(u"K"_qs, u"ID"_qs, u"none"_qs, true));
  EXPECT_EQ(r->NodeAsFloat(u"K"_qs, u"ID"_qs, u"none"_qs, 2.5), 2.5);
  EXPECT_EQ(r->NodeAsFloat(u"K"_qs, u"ID"_qs, u"k"_qs, dot, 2.5), 9);
  EXPECT_EQ(r->NodeAsCurrency(u"K"_qs, u"ID"_qs, u"none"_qs, Currency::FromInt(3)), Currency::FromInt(3));
  EXPECT_EQ(r->NodeAsString(u"K"_qs, u"ID"_qs, u"k"_qs), u"9"_qs);
}

TEST(SimpleXml, DateReadersFollowTheirZeroDateRules) {
  TFakeClock clock(EncodeDate(2025, 6, 1) + 0.25);
  TScopedProgramContext context;
  context->Clock = &clock;
  TSimpleXML doc;
  doc.LoadFromString(
      u"<R><A><DATETIME Y=\"2025\" MM=\"3\" D=\"7\" H=\"14\" M=\"5\" S=\"9\" MS=\"120\"/></A>"
      "<Z ID=\"z\"><X H=\"9\" M=\"30\"/></Z><Bad><X Y=\"2025\" MM=\"13\" D=\"1\"/></Bad><Empty/>"
      "<W H=\"8\"/><V Y=\"2024\" MM=\"2\" D=\"29\" H=\"23\" M=\"59\" S=\"59\" MS=\"999\"/>"
      "<Neg><X H=\"-1\"/></Neg><Big><X Y=\"65536\"/></Big></R>"_qs);
  TXMLNode* r = doc.Document()->Nodes().GetItem(0);
  TDateTime nineThirty = EncodeTime(9, 30, 0, 0);
  EXPECT_EQ(r->NodeAsDateTime(u"A"_qs), EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 120));
  EXPECT_EQ(r->NodeAsDateTime(u"Z"_qs), 0);  // the plain form needs a date
  EXPECT_EQ(r->NodeAsDateTime(u"Z"_qs, u"ID"_qs, u"Z"_qs), nineThirty);
  EXPECT_EQ(r->NodeAsDateTime(u"Bad"_qs), 0);
  EXPECT_EQ(r->NodeAsDateTime(u"Empty"_qs), 0);
  EXPECT_EQ(r->NodeAsDateTime(u"Missing"_qs), 0);
  EXPECT_EQ(r->NodeAsDateTime_WithoutSubNode(u"W"_qs), EncodeDate(2000, 1, 1) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(r->NodeAsDateTime_WithoutSubNode(u"V"_qs), EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999));
  EXPECT_EQ(r->NodeAsTime(u"Z"_qs, u"ID"_qs, u"z"_qs), EncodeDate(2025, 6, 1) + nineThirty);
  EXPECT_EQ(r->NodeAsTime(u"Empty"_qs, u"ID"_qs, u""_qs), 0);
  EXPECT_THROW(r->NodeAsDateTime(u"Neg"_qs), EXmlParseError);
  EXPECT_THROW(r->NodeAsTime(u"Neg"_qs, u"ID"_qs, u""_qs), EXmlParseError);
  EXPECT_THROW(r->NodeAsDateTime(u"Big"_qs), EXmlParseError);
}

TEST(SimpleXml, SavesWithMarkAndCrLfAndCutsTheStreamAfterIt) {
  TSimpleXML fresh;
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  fresh.SaveToStream(buffer);
  EXPECT_EQ(buffer.data(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

  TSimpleXML doc;
  doc.Document()->Nodes().Add(u"a"_qs, u"line1\nline2\rline3\r\nend"_qs);
  QBuffer stale;
  stale.setData(QByteArray(500, 'x'));
  stale.open(QIODevice::ReadWrite);
  doc.SaveToStream(stale);
  QByteArray expected = "\xEF\xBB\xBF" + SimpleDecl.toUtf8() + "<a>line1\r\nline2\r\nline3\r\nend</a>\r\n";
  EXPECT_EQ(stale.data(), expected);

  QTemporaryDir dir;
  QString name = dir.filePath(u"doc.xml"_qs);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(500, 'x'));
  file.seek(0);
  doc.SaveToStream(file);
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), expected);
}

TEST(SimpleXml, LoadsByMarkThenDeclarationThenUtf8WithAnsiFallback) {
  const QString name = u"Müller €"_qs;
  auto wrap = [](const QByteArray& decl, const QByteArray& body) { return decl + "<n>" + body + "</n>"; };
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + wrap("", name.toUtf8())},
      {"UTF-8 without mark", wrap("<?xml version=\"1.0\"?>", name.toUtf8())},
      {"invalid UTF-8 falls back to Windows-1252", wrap("", "M\xFCller \x80")},
      {"declared Windows-1252", wrap("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "M\xFCller \x80")},
      {"declared ISO-8859-1 read as Windows-1252", wrap("<?xml encoding='ISO-8859-1'?>", "M\xFCller \x80")},
      {"UTF-16 LE mark",
       QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"<n>Müller €</n>"), 2 * 15)},
  };
  for (const auto& c : cases) {
    QBuffer buffer;
    buffer.setData(c.bytes);
    buffer.open(QIODevice::ReadOnly);
    TSimpleXML doc;
    EXPECT_TRUE(doc.LoadFromStream(buffer)) << c.name;
    EXPECT_EQ(doc.Document()->NodeAsString(u"n"_qs), name) << c.name;
  }
}

TEST(SimpleXml, FilesRoundTripInEveryEncoding) {
  QTemporaryDir dir;
  TSimpleXML doc;
  TXMLNode* a = doc.Document()->Nodes().Add(u"A"_qs);
  a->Nodes().Add(u"B"_qs, u"Łódź & Müller"_qs)->Attributes().AddAttribute(u"k"_qs, u"v<1>"_qs);
  for (auto encoding :
       {TXmlEncoding::Utf8, TXmlEncoding::Utf16LE, TXmlEncoding::Utf16BE, TXmlEncoding::Ansi}) {
    for (bool formatted : {false, true}) {
      QString name = dir.filePath(u"f.xml"_qs);
      doc.SaveToFile(name, encoding, formatted);
      TSimpleXML back;
      EXPECT_TRUE(back.LoadFromFile(name, encoding));
      QString expected = encoding == TXmlEncoding::Ansi ? u"?\u00F3d? & M\u00FCller"_qs : u"Łódź & Müller"_qs;
      EXPECT_EQ(back.FindNode(u"A\\B"_qs)->Text(), expected);
      EXPECT_EQ(back.FindAttributeAsString(u"A\\B"_qs, u"k"_qs), u"v<1>"_qs);
      TSimpleXML sniffed;
      EXPECT_TRUE(sniffed.LoadFromFile(name));
      EXPECT_EQ(sniffed.FindNode(u"A\\B"_qs)->Text(), expected);
      QFile file(name);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      QXmlStreamReader reader(&file);
      while (!reader.atEnd())
        reader.readNext();
      EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    }
  }
  TSimpleXML missing;
  EXPECT_THROW(missing.LoadFromFile(dir.filePath(u"none.xml"_qs)), EXmlFileError);
  EXPECT_THROW(doc.SaveToFile(dir.filePath(u"no/such/folder.xml"_qs), false), EXmlFileError);
}

TEST(SimpleXml, LoadingAppendsAndClearKeepsTheDeclaration) {
  TSimpleXML doc;
  doc.LoadFromString(u"<?xml version=\"1.1\"?><a/>"_qs);
  doc.LoadFromString(u"<b/>"_qs);
  EXPECT_EQ(DumpChildren(doc), u"a,b"_qs);
  doc.Document()->Nodes().AddFirst(u"z"_qs);
  EXPECT_EQ(DumpChildren(doc), u"z,a,b"_qs);
  EXPECT_EQ(doc.Document()->Nodes().GetItem(0)->Parent(), doc.Document());
  EXPECT_EQ(doc.Document()->Nodes().GetItem(0)->Level(), 2);
  doc.Clear();
  EXPECT_EQ(doc.Document()->Nodes().Count(), 0);
  EXPECT_EQ(doc.Version(), u"1.1"_qs);
}
