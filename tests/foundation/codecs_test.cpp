#include "foundation/archive.h"
#include "foundation/compressorfast.h"
#include "foundation/compressorgood.h"
#include "foundation/compressorgzip.h"
#include "foundation/gzipstream.h"
#include "foundation/lzhuf.h"
#include "foundation/lzrw1kh.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/streamview.h"
#include "tests/foundation/codec_corpus.h"
#include "tests/foundation/testfiles.h"

#include <gtest/gtest.h>
#include <QBuffer>

namespace {
QByteArray Pack(int mode, const QByteArray& data) {
  QByteArray in = data, out;
  QBuffer source(&in), dest(&out);
  source.open(QIODevice::ReadOnly);
  dest.open(QIODevice::ReadWrite);
  CreateCompressor(mode)->CompressStream(source, dest, int32_t(in.size()));
  EXPECT_EQ(dest.pos(), out.size());
  return out;
}

QByteArray Unpack(int mode, const QByteArray& member) {
  QByteArray in = member, out;
  QBuffer source(&in), dest(&out);
  source.open(QIODevice::ReadOnly);
  dest.open(QIODevice::ReadWrite);
  TStreamView view(source, 0, in.size());
  CreateCompressor(mode)->DecompressStream(view, dest, int32_t(in.size()));
  return out;
}

QByteArray Hex(const char* hex) {
  return QByteArray::fromHex(hex);
}

std::vector<uint8_t> LzrwPack(const QByteArray& data) {
  std::vector<uint8_t> in(LzrwBufferSize, 0), out(LzrwBufferSize, 0);
  std::copy(data.begin(), data.end(), in.begin());
  out.resize(size_t(LzrwCompressBlock(in.data(), out.data(), int32_t(data.size()))));
  return out;
}

QByteArray LzrwUnpack(const std::vector<uint8_t>& block) {
  std::vector<uint8_t> out(LzrwBufferSize);
  const int32_t n = LzrwDecompressBlock(block.data(), out.data(), int32_t(block.size()));
  return QByteArray(reinterpret_cast<const char*>(out.data()), n);
}

}  // namespace

TEST(FastCodec, GoldenBlocks) {
  const QByteArray b(1, char(0xA5));
  const std::vector<uint8_t> equal = LzrwPack(QByteArray(32768, char(0xA5)));
  QByteArray expected = Hex("40FF40");
  for (int i = 0; i < 8; ++i)
    expected += Hex("000FEF") + b;
  expected += b + Hex("0014");
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(equal.data()), int(equal.size())).toHex(),
            expected.toHex());

  const std::vector<uint8_t> distinct = LzrwPack("0123456789");
  ASSERT_EQ(distinct.size(), 11u);
  EXPECT_EQ(distinct[0], 128);
  EXPECT_EQ(LzrwPack("z").size(), 2u);
  EXPECT_EQ(LzrwUnpack({128}), QByteArray());
  EXPECT_EQ(LzrwUnpack({}), QByteArray());
  // Offset 1, length 18 repeats one byte: a literal and one copy item.
  EXPECT_EQ(LzrwUnpack({64, 0x40, 0x00, 'k', 0x00, 0x1F}), QByteArray(19, 'k'));
  // Any flag other than 128 is packed.
  EXPECT_EQ(LzrwUnpack({7, 0x40, 0x00, 'k', 0x00, 0x10}), QByteArray(4, 'k'));
}

TEST(FastCodec, SeventeenthItemGetsANewCommandWord) {
  // 17 distinct literals and a repeat: the block holds two command words.
  QByteArray data("abcdefghijklmnopq");
  data += data;
  const std::vector<uint8_t> block = LzrwPack(data);
  EXPECT_EQ(block[0], 64);
  EXPECT_EQ(block[1], 0x00);  // sixteen literals
  EXPECT_EQ(block[2], 0x00);
  EXPECT_EQ(block[3], 'a');
  EXPECT_EQ(block[19], 0x40);  // then one literal and one copy: bits 01, shifted to the top
  EXPECT_EQ(block[20], 0x00);
  EXPECT_EQ(block.size(), 24u);
  EXPECT_EQ(LzrwUnpack(block), data);
}

TEST(FastCodec, DamagedBlocksRaise) {
  const std::vector<std::vector<uint8_t>> damaged = {
      {64, 0x80, 0x00, 0x00},                   // copy item cut short
      {64, 0x80, 0x00, 0x01, 0x00},             // copy from before the output
      {64, 0x80, 0x00, 0x00, 0xFF, 0xFF, 'x'},  // run past 32768 bytes
      {64, 0x80},                               // command word cut short
  };
  for (const auto& block : damaged)
    EXPECT_THROW(LzrwUnpack(block), ECompressorError)
        << QByteArray(reinterpret_cast<const char*>(block.data()), int(block.size())).toHex().constData();
  std::vector<uint8_t> stored(32770, 0);
  stored[0] = 128;
  EXPECT_THROW(LzrwUnpack(stored), ECompressorError);
}

TEST(FastCodec, ChunkLimitsHaveTheirOwnTexts) {
  std::vector<uint8_t> buffer(40000);
  EXPECT_EQ(MessageOf([&] { TCompressorFast::CompressChunk(buffer.data(), buffer.data(), 32769); }),
            "Chuck size too large.");
  EXPECT_EQ(MessageOf([&] { TCompressorFast::DecompressChunk(buffer.data(), buffer.data(), 32784); }),
            "Chunk size too large.");
}

TEST(FastCodec, BlockOperationsRoundTrip) {
  TCompressorFast fast;
  const QByteArray data = SqliteLikeFile();
  QByteArray packed, unpacked;
  const int32_t n = fast.CompressBlock(data.constData(), packed, int32_t(data.size()));
  EXPECT_EQ(n, packed.size());
  EXPECT_EQ(fast.DecompressBlock(packed.constData(), unpacked, n), data.size());
  EXPECT_EQ(unpacked, data);
  QByteArray junk = packed.left(10);
  QByteArray out;
  EXPECT_EQ(fast.DecompressBlock(junk.constData(), out, int32_t(junk.size())), -1);
  EXPECT_EQ(fast.CompressBlock(data.constData(), out, 0), 0);
  TCompressorGood good;
  EXPECT_THROW(good.CompressBlock(data.constData(), out, 10), ECompressorError);
}

TEST(MemberHeader, FinalBytesOfEachMode) {
  const QByteArray data = SqliteLikeFile();
  const QByteArray fast = Pack(cmFast, data);
  EXPECT_EQ(fast.left(4), Hex("64000100"));
  EXPECT_EQ(GetLE32(reinterpret_cast<const uint8_t*>(fast.constData()) + 4), uint32_t(fast.size() - 8));
  for (int mode : {int(cmGood), int(cmGZip)}) {
    const QByteArray member = Pack(mode, data);
    EXPECT_EQ(member.left(2), Hex("6400"));
    EXPECT_EQ(uint8_t(member[2]), mode);
    EXPECT_EQ(GetLE32(reinterpret_cast<const uint8_t*>(member.constData()) + 4), uint32_t(data.size()));
  }
  EXPECT_EQ(Pack(cmFast, QByteArray()), Hex("6400010000000000"));
  EXPECT_EQ(Pack(cmStore, QByteArray()), QByteArray());
  EXPECT_EQ(Pack(cmStore, "abc"), QByteArray("abc"));
  const QByteArray zlibEmpty = Pack(cmGZip, QByteArray());
  EXPECT_EQ(zlibEmpty.size(), 16);
  EXPECT_EQ(Unpack(cmGZip, zlibEmpty), QByteArray());
}

TEST(MemberHeader, Refusals) {
  struct Case {
    int mode;
    const char* hex;
    const char* message;
  } cases[] = {
      {cmFast, "650001000000", "Version error."},
      {cmFast, "640002000000", "Compressor type error."},
      {cmGood, "6400", "Cannot read header"},
      {cmGZip, "", "Cannot read header"},
      {cmGZip, "64000300FFFFFF7F78DA030000000001", "Archive Corrupt, extracted file corrupt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageOf([&] { Unpack(c.mode, Hex(c.hex)); }), c.message) << c.hex;
}

TEST(GoodCodec, EdgeCases) {
  // The ring starts with blanks: 1000 blanks are all 60-byte matches, a handful of bytes.
  const QByteArray blanks = Pack(cmGood, QByteArray(1000, ' '));
  EXPECT_LT(blanks.size(), 8 + 40);
  EXPECT_EQ(Unpack(cmGood, blanks), QByteArray(1000, ' '));
  // An empty file is the header and one coded literal.
  const QByteArray empty = Pack(cmGood, QByteArray());
  EXPECT_GE(empty.size(), 9);
  EXPECT_LE(empty.size(), 10);
  EXPECT_EQ(Unpack(cmGood, empty), QByteArray());
  // Packing twice gives the same bytes: nothing depends on leftover memory.
  const QByteArray shortText = Pack(cmGood, "hello");
  EXPECT_EQ(Pack(cmGood, "hello"), shortText);
}

TEST(GoodCodec, WrongLengthIsCorrupt) {
  QByteArray member = Pack(cmGood, SqliteLikeFile());
  member[4] = char(member[4] + 1);
  EXPECT_EQ(MessageOf([&] { Unpack(cmGood, member); }), "Archive Corrupt, extracted file corrupt");
  // A huge size over a tiny stream stops at the end of the member instead of spinning out zeros.
  QByteArray tiny = Pack(cmGood, "abc");
  tiny.replace(4, 4, Hex("FFFFFF7F"));
  EXPECT_EQ(MessageOf([&] { Unpack(cmGood, tiny); }), "Archive Corrupt, extracted file corrupt");
}

TEST(GoodCodec, ProgressReportsAlternate) {
  QByteArray in(2500, 'a'), out;
  QBuffer source(&in), dest(&out);
  source.open(QIODevice::ReadOnly);
  dest.open(QIODevice::ReadWrite);
  TCompressorGood good;
  std::vector<std::tuple<int, int, TIOAction>> reports;
  good.OnProgress = [&](int32_t o, int32_t t, TIOAction a) { reports.emplace_back(o, t, a); };
  good.CompressStream(source, dest, 2500);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0], std::make_tuple(0, 2500, IORead));
  EXPECT_EQ(reports[1], std::make_tuple(1000, 2500, IORead));
  EXPECT_EQ(reports[2], std::make_tuple(2000, 2500, IOWrite));
  EXPECT_EQ(reports[3], std::make_tuple(2500, 2500, IOWrite));
}

TEST(Codecs, EveryModeRoundTripsTheCorpus) {
  for (int mode = 0; mode <= 3; ++mode)
    for (const auto& [name, data] : Corpus())
      EXPECT_EQ(Unpack(mode, Pack(mode, data)), data) << "mode " << mode << ", " << name;
}

TEST(Codecs, UnknownModeIsRefused) {
  EXPECT_EQ(MessageOf([] { CreateCompressor(4); }), "Unknown compression type.");
}

// Damaged members give an error of our own or a wrong result, never a crash; run it under
// AddressSanitizer to see that no byte outside the buffers is touched.
TEST(Codecs, TruncatedAndCorruptedMembersNeverCrash) {
  std::mt19937 rng(2025);
  const QByteArray data = SqliteLikeFile().left(9000) + RandomBytes(3000, 9) + QByteArray(5000, 'z');
  for (int mode = 1; mode <= 3; ++mode) {
    const QByteArray member = Pack(mode, data);
    for (int trial = 0; trial < 150; ++trial) {
      QByteArray damaged = member;
      if (trial % 3 == 0) {
        damaged.truncate(int(rng() % member.size()));
      } else {
        const int flips = 1 + int(rng() % 4);
        for (int f = 0; f < flips; ++f)
          damaged[int(rng() % damaged.size())] = char(rng() & 0xFF);
      }
      try {
        Unpack(mode, damaged);
      } catch (const Exception&) {
      }
    }
  }
}

TEST(Gzip, GoldenMembers) {
  QByteArray abc("abc"), out;
  {
    QBuffer source(&abc), dest(&out);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    GzipCompressStream(source, dest);
  }
  EXPECT_EQ(out.left(10), Hex("1F8B0800000000000000"));
  EXPECT_EQ(out.right(8), Hex("C241243503000000"));
  QByteArray back;
  {
    QBuffer source(&out), dest(&back);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::ReadWrite);
    GzipDecompressStream(source, dest);
  }
  EXPECT_EQ(back, abc);

  QByteArray named;
  {
    QBuffer source(&abc), dest(&named);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    GzipCompressStreamEx(source, dest, "a.txt", EncodeDate(1970, 1, 2), QString());
  }
  EXPECT_EQ(named.left(16), Hex("1F8B0808805101000000") + QByteArray("a.txt\0", 6));
  QString name, comment;
  TDateTime when = 0;
  QByteArray back2;
  {
    QBuffer source(&named), dest(&back2);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::ReadWrite);
    GzipDecompressStreamEx(source, dest, name, when, comment);
  }
  EXPECT_EQ(name, "a.txt");
  EXPECT_EQ(when, EncodeDate(1970, 1, 2));
  EXPECT_EQ(back2, abc);
}

TEST(Gzip, DamagedMembersAreDataErrors) {
  QByteArray abc(5000, 'r'), member;
  {
    QBuffer source(&abc), dest(&member);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    GzipCompressStream(source, dest);
  }
  auto unpack = [](QByteArray bytes, qint64 max = GzipDefaultMaxSize) {
    QByteArray out;
    QBuffer source(&bytes), dest(&out);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::ReadWrite);
    GzipDecompressStream(source, dest, max);
  };
  QByteArray flag32 = member;
  flag32[3] = char(32);
  QByteArray badCrc = member;
  badCrc[badCrc.size() - 6] = char(badCrc[badCrc.size() - 6] ^ 1);
  const QByteArray cases[] = {flag32, member.left(10), badCrc, member.left(member.size() - 8), Hex("1F8B")};
  for (const QByteArray& c : cases)
    EXPECT_EQ(MessageOf([&] { unpack(c); }), "Data error") << c.left(12).toHex().constData();
  EXPECT_EQ(MessageOf([&] { unpack(member, 4999); }), "Data error");
  EXPECT_EQ(MessageOf([&] { unpack(member, 5000); }), "<no error>");
}

TEST(Zlib, StreamCutShortIsABufferError) {
  QByteArray data = SqliteLikeFile(), packed, out;
  {
    QBuffer source(&data), dest(&packed);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    ZlibCompressStream(source, dest, 3);
  }
  QByteArray cut = packed.left(packed.size() / 2);
  QBuffer source(&cut), dest(&out);
  source.open(QIODevice::ReadOnly);
  dest.open(QIODevice::WriteOnly);
  EXPECT_EQ(MessageOf([&] { ZlibDecompressStream(source, dest); }), "buffer error");
  EXPECT_THROW(ZlibCheck(-3), EZCompressionError);
  EXPECT_EQ(ZlibCheck(1), 1);
}

TEST(Zlib, SourceStopsRightAfterTheStream) {
  QByteArray data("payload payload payload"), packed;
  {
    QBuffer source(&data), dest(&packed);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    ZlibCompressStream(source, dest, 2);
  }
  const int length = packed.size();
  packed += "TAIL";
  QByteArray out;
  QBuffer source(&packed), dest(&out);
  source.open(QIODevice::ReadOnly);
  dest.open(QIODevice::WriteOnly);
  ZlibDecompressStream(source, dest);
  EXPECT_EQ(out, data);
  EXPECT_EQ(source.pos(), length);
}
