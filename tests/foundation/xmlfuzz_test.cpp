// Random and truncated input must never crash the readers: they run on network threads
// with whatever a peer sends.
#include "foundation/korvelxml.h"
#include "foundation/simplexml.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace {
QString SampleMessage() {
  TKorvelXml doc;
  TXMLNode* root = doc.XmlDoc()->Document()->Nodes().Add(u"KORVELXML"_qs);
  TXMLNode* g = doc.AddGroup(root, u"Header"_qs);
  doc.AddStringItem(g, u"Name"_qs, u"O'Brien & <Sons> \"x\""_qs);
  doc.AddIntegerItem(g, u"N"_qs, -42);
  doc.AddFloatItem(g, u"F"_qs, 1.5e-7);
  doc.AddDateTimeItem(g, u"D"_qs, 45000.5);
  doc.AddTimeItem(g, u"T"_qs, 0.25);
  doc.AddHtmlItem(g, u"H"_qs, u"<p a='1'>x]]>y</p>"_qs);
  doc.AddBinaryItem(g, u"B"_qs, u"binary \u00E9"_qs);
  doc.AddGroup(g, u"Inner"_qs)->Nodes().Add(u"X"_qs)->Attributes().AddAttribute(u"v"_qs, u"a b=c"_qs);
  return doc.AsUnicodeString() + u"<!-- c --><?pi x?><!DOCTYPE d>"_qs;
}

// Reads everything the way a message handler would, so readers see the damaged trees too.
void Exercise(const QString& text) {
  TSimpleXML doc;
  try {
    doc.LoadFromString(text);
  } catch (const EXmlParseError&) {
  }
  (void)doc.AsString();
  (void)doc.AsFormattedString();
  TXMLNodeList list;
  doc.FindNodeName(u"ITEM"_qs, list);
  TKorvelXml reader;
  for (int i = 0; i < list.Count(); ++i) {
    TXMLNode* parent = list.GetItem(i)->Parent();
    QString id = list.GetItem(i)->AttributeAsString(u"ID"_qs);
    try {
      (void)reader.GetItemAsString(parent, id);
      (void)reader.GetItemAsFloat(parent, id);
      (void)reader.GetItemAsInteger(parent, id);
      (void)reader.GetItemAsBinaryItemString(parent, id);
      (void)reader.GetItemAsDateTime(parent, id);
    } catch (const EXmlParseError&) {
    }
  }
  (void)doc.SelectSingleNode(u"KORVELXML/GROUP[@ID=\"Header\"]/ITEM[@ID=\"N\"]"_qs);
  TKorvelXml message;
  try {
    message.LoadFromString(text);
  } catch (const EXmlParseError&) {
  }
}
}  // namespace

TEST(XmlFuzz, EveryTruncationIsReadWithoutHarm) {
  const QString sample = SampleMessage();
  for (qsizetype cut = 0; cut <= sample.size(); ++cut)
    Exercise(sample.left(cut));
}

TEST(XmlFuzz, RandomMutationsAreReadWithoutHarm) {
  const QString sample = SampleMessage();
  const char16_t alphabet[] = {u'<', u'>',  u'/',  u'!',  u'?', u'[',   u']',   u'-', u'=',
                               u'"', u'\'', u' ',  u'&',  u';', u'#',   u'x',   u'0', u'a',
                               u'Z', u'\r', u'\n', u'\t', 0xE9, 0xFFFF, 0xD800, 0};
  QRandomGenerator random(20240607);  // fixed seed: a failure reproduces
  for (int round = 0; round < 3000; ++round) {
    QString text = sample;
    int edits = 1 + random.bounded(8);
    for (int e = 0; e < edits; ++e) {
      qsizetype at = random.bounded(static_cast<int>(text.size()) + 1);
      QChar c(alphabet[random.bounded(static_cast<int>(std::size(alphabet)) - 1)]);
      switch (random.bounded(4)) {
        case 0:
          text.insert(at, c);
          break;
        case 1:
          if (at < text.size())
            text[at] = c;
          break;
        case 2:
          text.remove(at, random.bounded(16));
          break;
        default:
          text.insert(at, text.mid(random.bounded(static_cast<int>(text.size())), random.bounded(40)));
      }
    }
    Exercise(text);
  }
  for (int round = 0; round < 300; ++round) {
    QString noise;
    int length = random.bounded(400);
    for (int i = 0; i < length; ++i)
      noise += QChar(alphabet[random.bounded(static_cast<int>(std::size(alphabet)) - 1)]);
    Exercise(noise);
  }
}
