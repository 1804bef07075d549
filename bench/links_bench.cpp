// The payload of a live-link message (UTF-8, one gzip member, and back) beside raw zlib on the
// same bytes in the same run, so the ratio shows what the link adds to compression itself.
#include "foundation/xmlnode.h"
#include "links/linkpayload.h"
#include "links/livescorexml.h"

#include <benchmark/benchmark.h>
#include <vector>
#include <zlib.h>

namespace {
// A court-controller batch of about 2 MB: courts with players, sets, games and scores.
const QString& Document() {
  static const QString text = [] {
    TLivescoreXml doc(QStringLiteral("SETMATCHESONCOURT"));
    TXMLNode* courts = doc.AddGroup(doc.Action(), QStringLiteral("Courts"));
    for (int i = 0; i % 50 != 0 || doc.AsUnicodeString().size() < 2 * 1024 * 1024; ++i) {
      TXMLNode* court = doc.AddCourt(courts, QStringLiteral("C%1").arg(i));
      TLivescorePlayerInfo player;
      player.XJXID = 1000 + i;
      player.MemberID = QStringLiteral("M%1").arg(i * 7919);
      player.Firstname = QStringLiteral("Łukasz");
      player.Lastname = QStringLiteral("Müller-O'Brien %1").arg(i);
      player.CountryCode = QStringLiteral("GER");
      doc.AddPlayer(court, QStringLiteral("Team1Player1"), player);
      player.XJXID += 1;
      doc.AddPlayer(court, QStringLiteral("Team2Player1"), player);
      for (int s = 1; s <= 3; ++s) {
        TXMLNode* set = doc.AddSet(court, s, 0, 6, s, 1, 0, 45000.5 + i);
        for (int g = 1; g <= 6; ++g)
          doc.AddGameScore(doc.AddGame(set, g, 0, g, s, 1), 15, (i + g) % 5, g % 4);
      }
    }
    return doc.AsUnicodeString();
  }();
  return text;
}

void Label(benchmark::State& state, qsizetype bytes) {
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  state.counters["MB"] = double(bytes) / (1024 * 1024);
}

void BM_LinkPayloadRoundTrip(benchmark::State& state) {
  const QString& text = Document();
  for (auto _ : state) {
    const QByteArray payload = LinkTextToPayload(text);
    benchmark::DoNotOptimize(LinkPayloadToText(payload));
  }
  Label(state, text.toUtf8().size());
  state.counters["compressed"] = double(LinkTextToPayload(text).size());
}

// The same UTF-8 bytes through zlib's one-call API at the same level, no conversions.
void BM_RawZlibRoundTrip(benchmark::State& state) {
  const QByteArray bytes = Document().toUtf8();
  std::vector<Bytef> packed(compressBound(uLong(bytes.size())));
  std::vector<Bytef> unpacked(size_t(bytes.size()));
  for (auto _ : state) {
    uLongf packedSize = uLongf(packed.size());
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()),
              Z_DEFAULT_COMPRESSION);
    uLongf unpackedSize = uLongf(unpacked.size());
    uncompress(unpacked.data(), &unpackedSize, packed.data(), packedSize);
    benchmark::DoNotOptimize(unpacked.data());
  }
  Label(state, bytes.size());
}
}  // namespace

BENCHMARK(BM_LinkPayloadRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawZlibRoundTrip)->Unit(benchmark::kMillisecond);
