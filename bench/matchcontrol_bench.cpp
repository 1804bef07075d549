// The match-control snapshot of a generated tournament of 3,000 players and 6,000 matches,
// built from the model and packed for the wire, beside two baselines of the same run: a plain
// pass over the same records that only reads what the snapshot reads, and raw zlib on the
// snapshot's text. The ratios show what the document costs over the walk, and what the link's
// packing costs over compression alone.
#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "links/jxmcxml.h"
#include "links/linkpayload.h"
#include "links/matchcontrol.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <zlib.h>
#include <vector>

namespace {
struct TMatchControlFixture {
  TTournament Tournament;
  TMemorySecretStore Secrets;
  TConfiguration Configuration{Secrets};
  int32_t Records = 0;
  TMatchControlFixture() {
    TLargeTournament big(Tournament, {.Events = 40, .DrawSize = 32, .Seed = 5});
    while (Tournament.Matches().Count() < 6000)
      big.AddEvents(4);
    int32_t nextId = 1;
    for (TPlayer* player : Tournament.Players())
      nextId = std::max(nextId, player->ID() + 1);
    // Players who entered nothing yet are in the snapshot too; they make up the 3,000.
    while (Tournament.Players().Count() < 3000) {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("Reserve %1").arg(nextId);
      player->SetID(nextId++);
    }
    Records = Tournament.Players().Count() + Tournament.Matches().Count() + Tournament.Entries().Count() +
              Tournament.Draws().Count() + Tournament.Events().Count() + Tournament.Courts().Count();
  }
};

TMatchControlFixture& Fixture() {
  static TMatchControlFixture fixture;
  return fixture;
}

// The snapshot's text: what "SENDTOURNAMENTINFO" answers.
QString Snapshot() {
  TMatchControl control(Fixture().Tournament, Fixture().Configuration);
  TJXMCXml reply(QStringLiteral("REPLY"), QString(), QStringLiteral("20250601120000123"),
                 QStringLiteral("10.0.0.5"));
  TXMLNode* node =
      reply.AddGroup(reply.AddGroup(reply.Root(), QStringLiteral("Result")), QStringLiteral("Tournament"));
  control.WriteMCTournament(node, reply);
  return reply.AsUnicodeString();
}

void BM_MatchControlSnapshotBuiltAndPacked(benchmark::State& state) {
  qsizetype packed = 0;
  for (auto _ : state) {
    const QByteArray payload = LinkTextToPayload(Snapshot());
    packed = payload.size();
    benchmark::DoNotOptimize(payload.constData());
  }
  const QByteArray text = Snapshot().toUtf8();
  state.counters["records"] = Fixture().Records;
  state.counters["players"] = Fixture().Tournament.Players().Count();
  state.counters["matches"] = Fixture().Tournament.Matches().Count();
  state.counters["textMB"] = double(text.size()) / (1024 * 1024);
  state.counters["packedMB"] = double(packed) / (1024 * 1024);
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

// The same records, read field by field into a plain buffer: no document, no packing.
void BM_PlainPassOverTheSameRecords(benchmark::State& state) {
  const TTournament& t = Fixture().Tournament;
  for (auto _ : state) {
    QString buffer;
    buffer.reserve(1 << 20);
    for (const TPlayers* players : {&t.Players(), &t.Teams()})
      for (const TPlayer* p : *players) {
        buffer += QString::number(p->ID());
        buffer += p->MemberID + p->LastName + p->FirstName + p->MiddleName + p->Email;
        buffer += QString::number(p->Gender + p->BackNr + p->Ranking1 + p->Ranking2 + p->Ranking3);
      }
    for (const TEntry* e : t.Entries())
      buffer += QString::number(e->ID() + (e->Player1() ? e->Player1()->ID() : 0));
    for (const TDraw* d : t.Draws())
      buffer += QString::number(d->ID()) + d->Name + QString::number(d->DrawType + d->DrawSize);
    for (const TMatch* m : t.Matches()) {
      buffer += QString::number(m->ID()) + QString::number(m->Planning()) + m->RoundName;
      int32_t sets = 0;
      for (int32_t s = 1; s <= 7; ++s)
        sets += m->GetScores(s, 1) + m->GetScores(s, 2);
      buffer += QString::number(m->Winner() + m->ScoreStatus() + m->Duration() + sets);
    }
    benchmark::DoNotOptimize(buffer.constData());
  }
  state.counters["records"] = Fixture().Records;
}

// The snapshot's UTF-8 bytes through zlib's one-call API at the default level.
void BM_RawZlibOnTheSnapshotText(benchmark::State& state) {
  const QByteArray bytes = Snapshot().toUtf8();
  std::vector<Bytef> packed(compressBound(uLong(bytes.size())));
  uLongf packedSize = 0;
  for (auto _ : state) {
    packedSize = uLongf(packed.size());
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(packed.data());
  }
  state.counters["textMB"] = double(bytes.size()) / (1024 * 1024);
  state.counters["packedMB"] = double(packedSize) / (1024 * 1024);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
}  // namespace

BENCHMARK(BM_MatchControlSnapshotBuiltAndPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassOverTheSameRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawZlibOnTheSnapshotText)->Unit(benchmark::kMillisecond);
