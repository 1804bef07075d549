// The "PUBLISHTOURNAMENT" document of a generated tournament of 2,500 players and about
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
    TLargeTournament big(Tournament, {.Events = 137, .DrawSize = 16, .Seed = 7});
    // Players who entered nothing yet are published too; they make up the 2,500.
    int32_t nextId = 1;
    for (TPlayer* player : Tournament.Players())
      nextId = std::max(nextId, player->ID() + 1);
    while (Tournament.Players().Count() < 2500) {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("Reserve %1").arg(nextId);
      player->SetID(nextId++);
    }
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
  Fixture();  // generated once, outside the timing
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
