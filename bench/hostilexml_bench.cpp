// Input shaped to make a reader's work outgrow it, read alternately with a plain input of the
// same kind in the same run, at sizes four times apart. The ratio of their costs per byte stays
// put as the size grows when the work grows in step with the input; work growing with the
// square would quadruple it.
#include "links/linkpayload.h"
#include "links/linkrequest.h"
#include "links/livescore/court.h"
#include "links/livescorexml.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <functional>

namespace {
// The CPU time of this thread: on a busy machine wall time mostly measures the other processes.
qint64 ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Times both readers alternately and reports the cost per byte of the hostile input against
// the plain one.
void Compare(benchmark::State& state, qsizetype hostileBytes, const std::function<void()>& hostile,
             qsizetype plainBytes, const std::function<void()>& plain) {
  qint64 hostileNs = 0, plainNs = 0;
  for (auto _ : state) {
    qint64 start = ThreadCpuNs();
    hostile();
    hostileNs += ThreadCpuNs() - start;
    start = ThreadCpuNs();
    plain();
    plainNs += ThreadCpuNs() - start;
  }
  const double iterations = double(state.iterations());
  state.counters["hostile_ms"] = double(hostileNs) / 1e6 / iterations;
  state.counters["plain_ms"] = double(plainNs) / 1e6 / iterations;
  state.counters["KB"] = double(hostileBytes) / 1024;
  state.counters["ratio_per_byte"] =
      plainNs ? (double(hostileNs) / double(hostileBytes)) / (double(plainNs) / double(plainBytes)) : 0.0;
}

QString Request(const QString& header, const QString& action) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\">"
             "<GROUP ID=\"Header\">%1</GROUP><GROUP ID=\"Action\">"
             "<ITEM ID=\"ID\" TYPE=\"String\">MATCHFINISHED</ITEM>%2</GROUP></KORVELXML>")
      .arg(header, action);
}

void ReadRequest(const QByteArray& payload) {
  TLivescoreXml request;
  ReadLinkRequest(payload, TLinkPeer{QStringLiteral("127.0.0.1"), 4000}, request);
  benchmark::DoNotOptimize(request.Action());
}

// Plain: n String items. Hostile: one item whose text comes in n CDATA sections, which join.
void BM_LinkRequestCDataRun(benchmark::State& state) {
  const int n = int(state.range(0));
  const QString hostile = Request(QString(), QStringLiteral("<ITEM ID=\"Note\" TYPE=\"String\">") +
                                                 QStringLiteral("<![CDATA[abcdefghij]]>").repeated(n) +
                                                 QStringLiteral("</ITEM>"));
  const QString plain =
      Request(QString(), QStringLiteral("<ITEM ID=\"Note\" TYPE=\"String\">abcdefghij</ITEM>").repeated(n));
  const QByteArray hostilePayload = LinkTextToPayload(hostile), plainPayload = LinkTextToPayload(plain);
  Compare(
      state, hostile.size(), [&] { ReadRequest(hostilePayload); }, plain.size(),
      [&] { ReadRequest(plainPayload); });
}

// Plain: 2n groups in the header. Hostile: n Peer groups before n others, all replaced by ours.
void BM_LinkRequestPeerGroups(benchmark::State& state) {
  const int n = int(state.range(0));
  const QString other = QStringLiteral("<GROUP ID=\"Other\"/>");
  const QString hostile =
      Request(QStringLiteral("<GROUP ID=\"Peer\"/>").repeated(n) + other.repeated(n), QString());
  const QString plain = Request(other.repeated(2 * n), QString());
  const QByteArray hostilePayload = LinkTextToPayload(hostile), plainPayload = LinkTextToPayload(plain);
  Compare(
      state, hostile.size(), [&] { ReadRequest(hostilePayload); }, plain.size(),
      [&] { ReadRequest(plainPayload); });
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QString& inside) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(
      (QStringLiteral("<COURT><EVENT>MS</EVENT><SERVICE>0</SERVICE>") + inside + QStringLiteral("</COURT>"))
          .toUtf8());
  return path;
}

void LoadCourt(const QString& path) {
  livescore::TCourt court;
  benchmark::DoNotOptimize(court.LoadFromXMLFile(path));
}

// Plain: elements side by side. Hostile: n chains nested 500 deep, just below the limit, where
// the DOM's work per element grows with the depth.
void BM_CourtFileDeepChains(benchmark::State& state) {
  const int n = int(state.range(0));
  QTemporaryDir dir;
  const QString chain = QStringLiteral("<X>").repeated(500) + QStringLiteral("</X>").repeated(500);
  const QString hostile = WriteFile(dir, QStringLiteral("deep.xml"), chain.repeated(n));
  const QString plain =
      WriteFile(dir, QStringLiteral("flat.xml"), QStringLiteral("<X></X>").repeated(500 * n));
  Compare(
      state, QFile(hostile).size(), [&] { LoadCourt(hostile); }, QFile(plain).size(),
      [&] { LoadCourt(plain); });
}

// Plain: elements with one attribute each. Hostile: n elements with 256 attributes each, the
// most an element may carry, where the stream reader's work per attribute grows with their
// number.
void BM_CourtFileWideElements(benchmark::State& state) {
  const int n = int(state.range(0));
  QTemporaryDir dir;
  QString attributes;
  for (int i = 0; i < 256; ++i)
    attributes += QStringLiteral(" A%1=\"1\"").arg(i, 3, 10, QLatin1Char('0'));
  const QString hostile =
      WriteFile(dir, QStringLiteral("wide.xml"), (QStringLiteral("<X") + attributes + "/>").repeated(n));
  const QString plain =
      WriteFile(dir, QStringLiteral("narrow.xml"), QStringLiteral("<X A000=\"1\"/>").repeated(256 * n));
  Compare(
      state, QFile(hostile).size(), [&] { LoadCourt(hostile); }, QFile(plain).size(),
      [&] { LoadCourt(plain); });
}
}  // namespace

BENCHMARK(BM_LinkRequestCDataRun)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkRequestPeerGroups)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourtFileDeepChains)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourtFileWideElements)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
