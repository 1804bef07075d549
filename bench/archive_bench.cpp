// Packing and unpacking a few MB in every archive mode, beside raw zlib at levels 6 and 9
// on the same bytes in the same run: compare the bytes/s columns as ratios.
#include "foundation/archive.h"
#include "foundation/compressor.h"

#include <benchmark/benchmark.h>
#include <zlib.h>
#include <QBuffer>
#include <random>

namespace {
// Tournament-file-like bytes: records with repeated words and numbers, sparse pages.
const QByteArray& Input() {
  static const QByteArray data = [] {
    std::mt19937 rng(11);
    QByteArray bytes;
    bytes.reserve(4 << 20);
    const char* words[] = {"Singles", "Doubles", "Mixed", "Round", "Court",
                           "Player",  "Club",    "Final", "Seed"};
    while (bytes.size() < (4 << 20)) {
      if (rng() % 8 == 0) {
        bytes.append(QByteArray(int(rng() % 600), '\0'));
        continue;
      }
      bytes.append(words[rng() % 9]);
      bytes.append(';');
      bytes.append(QByteArray::number(int(rng() % 100000)));
      bytes.append(';');
      for (int i = 0; i < 6; ++i)
        bytes.append(char('a' + rng() % 26));
      bytes.append('\n');
    }
    bytes.resize(4 << 20);
    return bytes;
  }();
  return data;
}

QByteArray PackMode(int mode, const QByteArray& in) {
  QByteArray source = in, out;
  QBuffer s(&source), d(&out);
  s.open(QIODevice::ReadOnly);
  d.open(QIODevice::ReadWrite);
  CreateCompressor(mode)->CompressStream(s, d, int32_t(source.size()));
  return out;
}

void BM_Pack(benchmark::State& state) {
  const int mode = int(state.range(0));
  const QByteArray& in = Input();
  size_t packed = 0;
  for (auto _ : state)
    packed = size_t(PackMode(mode, in).size());
  state.SetBytesProcessed(int64_t(state.iterations()) * in.size());
  state.counters["ratio%"] = 100.0 * double(packed) / double(in.size());
}

void BM_Unpack(benchmark::State& state) {
  const int mode = int(state.range(0));
  QByteArray member = PackMode(mode, Input());
  for (auto _ : state) {
    QByteArray out;
    QBuffer s(&member), d(&out);
    s.open(QIODevice::ReadOnly);
    d.open(QIODevice::ReadWrite);
    CreateCompressor(mode)->DecompressStream(s, d, int32_t(member.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * Input().size());
}

void BM_RawZlibPack(benchmark::State& state) {
  const QByteArray& in = Input();
  std::vector<Bytef> out(compressBound(uLong(in.size())));
  uLongf length = 0;
  for (auto _ : state) {
    length = uLongf(out.size());
    compress2(out.data(), &length, reinterpret_cast<const Bytef*>(in.constData()), uLong(in.size()),
              int(state.range(0)));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * in.size());
  state.counters["ratio%"] = 100.0 * double(length) / double(in.size());
}

void BM_RawZlibUnpack(benchmark::State& state) {
  const QByteArray& in = Input();
  std::vector<Bytef> packed(compressBound(uLong(in.size())));
  uLongf length = uLongf(packed.size());
  compress2(packed.data(), &length, reinterpret_cast<const Bytef*>(in.constData()), uLong(in.size()),
            int(state.range(0)));
  std::vector<Bytef> out(size_t(in.size()));
  for (auto _ : state) {
    uLongf outLength = uLongf(out.size());
    uncompress(out.data(), &outLength, packed.data(), length);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * in.size());
}
}  // namespace

BENCHMARK(BM_Pack)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unpack)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawZlibPack)->ArgName("level")->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawZlibUnpack)->ArgName("level")->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);
