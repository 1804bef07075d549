// Our XML library on a generated typed message, each figure beside Qt's stream reader or
// writer on the same document in the same run; 1 MB against 5 MB shows the growth.
#include "foundation/datetime.h"
#include "foundation/korvelxml.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"

#include <benchmark/benchmark.h>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>

namespace {
// A message of about megabytes MB with items of every type, grouped as the links send them.
const QString& Document(int megabytes) {
  static std::map<int, QString> cache;
  QString& text = cache[megabytes];
  if (!text.isEmpty())
    return text;
  TKorvelXml doc;
  TXMLNode* root = doc.XmlDoc()->Document()->Nodes().Add(QStringLiteral("KORVELXML"));
  TXMLNode* matches = doc.AddGroup(root, QStringLiteral("Matches"));
  const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
  qsizetype size = 0;
  for (int i = 0; size < target; ++i) {
    TXMLNode* m = doc.AddGroup(matches, QStringLiteral("Match"));
    size_t before = static_cast<size_t>(m->AsString().size());
    doc.AddIntegerItem(m, QStringLiteral("ID"), 100000 + i);
    doc.AddStringItem(m, QStringLiteral("Player1"), QStringLiteral("O'Brien & Sons %1").arg(i));
    doc.AddStringItem(m, QStringLiteral("Player2"), QStringLiteral("Müller-Łukasz <%1>").arg(i));
    doc.AddBooleanItem(m, QStringLiteral("Finished"), i % 3 == 0);
    doc.AddFloatItem(m, QStringLiteral("Fee"), 12.5 + i / 7.0);
    doc.AddDateTimeItem(m, QStringLiteral("Start"), EncodeDate(2025, 3, 7) + i / 1440.0);
    doc.AddTimeItem(m, QStringLiteral("Duration"), (i % 300) / 1440.0);
    doc.AddBinaryItem(m, QStringLiteral("Note"), QStringLiteral("score 6-4 7-6(3) match %1").arg(i));
    TXMLNode* sets = doc.AddGroup(m, QStringLiteral("Sets"));
    for (int s = 0; s < 3; ++s)
      doc.AddIntegerItem(sets, QStringLiteral("Set%1").arg(s), (i + s) % 8);
    size += m->AsString().size() - static_cast<qsizetype>(before);
  }
  text = doc.AsUnicodeString();
  return text;
}

void Label(benchmark::State& state, const QString& text) {
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
  state.counters["MB"] = double(text.size()) / (1024 * 1024);
}

void BM_SimpleXmlParse(benchmark::State& state) {
  const QString& text = Document(int(state.range(0)));
  for (auto _ : state) {
    TSimpleXML doc;
    benchmark::DoNotOptimize(doc.LoadFromString(text));
  }
  Label(state, text);
}

void BM_QXmlStreamReaderParse(benchmark::State& state) {
  const QString& text = Document(int(state.range(0)));
  for (auto _ : state) {
    QXmlStreamReader reader(text);
    qsizetype count = 0;
    while (!reader.atEnd()) {
      reader.readNext();
      if (reader.isStartElement())
        count += reader.attributes().size();
      else if (reader.isCharacters())
        count += reader.text().size();
    }
    benchmark::DoNotOptimize(count);
  }
  Label(state, text);
}

void BM_SimpleXmlWrite(benchmark::State& state) {
  const QString& text = Document(int(state.range(0)));
  TSimpleXML doc;
  doc.LoadFromString(text);
  for (auto _ : state)
    benchmark::DoNotOptimize(doc.AsString());
  Label(state, text);
}

// The same tree written through Qt's writer, which escapes as it goes.
void WriteNode(QXmlStreamWriter& writer, const TXMLNode* node) {
  writer.writeStartElement(node->Name());
  for (int i = 0; i < node->Attributes().Count(); ++i)
    writer.writeAttribute(node->Attributes().GetItem(i)->Name(), node->Attributes().GetItem(i)->Value());
  if (node->Nodes().Count() == 0)
    writer.writeCharacters(node->Text());
  for (int i = 0; i < node->Nodes().Count(); ++i)
    WriteNode(writer, node->Nodes().GetItem(i));
  writer.writeEndElement();
}

void BM_QXmlStreamWriterWrite(benchmark::State& state) {
  const QString& text = Document(int(state.range(0)));
  TSimpleXML doc;
  doc.LoadFromString(text);
  for (auto _ : state) {
    QString out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    for (int i = 0; i < doc.Document()->Nodes().Count(); ++i)
      WriteNode(writer, doc.Document()->Nodes().GetItem(i));
    writer.writeEndDocument();
    benchmark::DoNotOptimize(out);
  }
  Label(state, text);
}
}  // namespace

BENCHMARK(BM_SimpleXmlParse)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QXmlStreamReaderParse)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleXmlWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QXmlStreamWriterWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
