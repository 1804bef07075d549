// The "PUBLISHTOURNAMENT" document of a generated tournament of about 2,500 players and
// 8,000 matches: built from the model and serialised, beside a QXmlStreamWriter pass that
// writes the same elements from the finished tree in the same run, so the ratio shows what
// the model walk and the document add to plain XML writing.
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "online/jxsynctools.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"
#include "tests/online/syncfakes.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QXmlStreamWriter>

namespace {
struct TFixture {
  TTournament Tournament;
  TMapSyncSettings Settings;
  TFixture() {
    TLargeTournament big(Tournament, {.Events = 130, .DrawSize = 32, .Seed = 7});
    Settings.Values[QStringLiteral("TimeZone")] = QStringLiteral("W. Europe Standard Time");
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

QString Publish() {
  TXJXSync request(QStringLiteral("PUBLISHTOURNAMENT"));
  TSyncEnvironment environment;
  environment.OS = QStringLiteral("bench");
  AddWholeTournament(request, Fixture().Tournament, Fixture().Settings, 0, environment);
  return request.AsUnicodeString();
}

void WriteNode(QXmlStreamWriter& writer, const TXMLNode* node) {
  writer.writeStartElement(node->Name());
  for (int i = 0; i < node->Attributes().Count(); ++i)
    writer.writeAttribute(node->Attributes().GetItem(i)->Name(), node->Attributes().GetItem(i)->Value());
  if (!node->EncodedText().isEmpty())
    writer.writeCharacters(node->Text());
  for (int i = 0; i < node->Nodes().Count(); ++i)
    WriteNode(writer, node->Nodes().GetItem(i));
  writer.writeEndElement();
}

void Counters(benchmark::State& state, qsizetype bytes) {
  TTournament& t = Fixture().Tournament;
  state.counters["players"] = t.Players().Count();
  state.counters["matches"] = t.Matches().Count();
  state.counters["requestMB"] = double(bytes) / (1024 * 1024);
}

void BM_PublishTournamentDocument(benchmark::State& state) {
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QString text = Publish();
    bytes = text.toUtf8().size();
    benchmark::DoNotOptimize(text);
  }
  Counters(state, bytes);
}

void BM_StreamWriterSameElements(benchmark::State& state) {
  TXJXSync request(QStringLiteral("PUBLISHTOURNAMENT"));
  AddWholeTournament(request, Fixture().Tournament, Fixture().Settings, 0, TSyncEnvironment());
  const TXMLNode* root = request.XmlRoot();
  qsizetype bytes = 0;
  for (auto _ : state) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    WriteNode(writer, root);
    writer.writeEndDocument();
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  Counters(state, bytes);
}
}  // namespace

BENCHMARK(BM_PublishTournamentDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamWriterSameElements)->Unit(benchmark::kMillisecond);
