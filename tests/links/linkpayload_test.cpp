#include "links/linkpayload.h"

#include "foundation/gzipstream.h"
#include "tests/links/linktesthelpers.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {
QByteArray Hex(const char* hex) {
  return QByteArray::fromHex(hex);
}

// A text whose UTF-8 form has exactly n bytes.
QString TextOfBytes(int n) {
  return QString(n, u'x');
}

QString DataErrorOf(const QByteArray& payload, qint64 limit = LinkMaxTextSize) {
  try {
    LinkPayloadToText(payload, limit);
  } catch (const EZDecompressionError& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}
}  // namespace

TEST(LinkPayload, FrameCountIsBigEndianBeforeThePayload) {
  struct Case {
    const char* name;
    int size;
    const char* count;
  } cases[] = {
      {"empty payload", 0, "00000000"},
      {"300 bytes", 300, "0000012c"},
      {"one below 64 KiB", 65535, "0000ffff"},
      {"large", 1024 * 1024 + 7, "00100007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray payload(c.size, '\x5a');
    const QByteArray frame = LinkFrame(payload);
    ASSERT_EQ(frame.size(), c.size + 4);
    EXPECT_EQ(frame.left(4), Hex(c.count));
    EXPECT_EQ(frame.mid(4), payload);
    EXPECT_EQ(LinkFrameCount(frame.constData()), quint32(c.size));
  }
}

TEST(LinkPayload, EmptyTextIsAnEmptyPayloadAndBack) {
  EXPECT_TRUE(LinkTextToPayload(QString()).isEmpty());
  EXPECT_TRUE(LinkTextToPayload(QStringLiteral("")).isEmpty());
  EXPECT_TRUE(LinkPayloadToText(QByteArray()).isEmpty());
}

TEST(LinkPayload, PayloadIsOneGzipMemberWithTheFixedHeaderAndTrailer) {
  const QString text = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\" />"
      "Gr\u00fc\u00dfe \u4e2d");
  const QByteArray utf8 = text.toUtf8();
  const QByteArray payload = LinkTextToPayload(text);
  ASSERT_GT(payload.size(), 18);
  EXPECT_EQ(payload.left(10), Hex("1f8b0800000000000000"));
  // Trailer: CRC-32 and length of the UTF-8 bytes (no byte-order mark), little-endian.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(utf8.constData()), uInt(utf8.size()));
  const QByteArray tail = payload.right(8);
  EXPECT_EQ(quint32(quint8(tail[0]) | quint8(tail[1]) << 8 | quint8(tail[2]) << 16 |
                    quint32(quint8(tail[3])) << 24),
            quint32(crc));
  EXPECT_EQ(quint8(tail[4]) | quint8(tail[5]) << 8, utf8.size());
  EXPECT_EQ(LinkPayloadToText(payload), text);
}

TEST(LinkPayload, RoundTripsTextsOfEverySize) {
  for (int n : {1, 300, 65536, 1024 * 1024}) {
    SCOPED_TRACE(n);
    const QString text = TextOfBytes(n);
    EXPECT_EQ(LinkPayloadToText(LinkTextToPayload(text)), text);
  }
}

TEST(LinkPayload, DamagedMembersAreDataErrors) {
  const QByteArray good = LinkTextToPayload(QStringLiteral("<KORVELXML VERSION=\"1.0\" />"));
  struct Case {
    const char* name;
    std::function<QByteArray()> make;
  } cases[] = {
      {"CRC changed",
       [&] {
         QByteArray p = good;
         p[p.size() - 8] = char(p[p.size() - 8] ^ 0x01);
         return p;
       }},
      {"size changed",
       [&] {
         QByteArray p = good;
         p[p.size() - 4] = char(p[p.size() - 4] + 1);
         return p;
       }},
      {"trailer cut off", [&] { return good.left(good.size() - 8); }},
      {"not gzip", [] { return QByteArray("<KORVELXML />"); }},
      {"header only", [&] { return good.left(10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataErrorOf(c.make()), QStringLiteral("Data error"));
  }
}

TEST(LinkPayload, InflatingStopsAtTheTextLimit) {
  // A highly compressible text unpacks far beyond its payload's size.
  const QByteArray payload = LinkTextToPayload(TextOfBytes(200000));
  EXPECT_LT(payload.size(), 1000);
  // Its trailer says so, and it is refused unpacked; one whose trailer lies is stopped at the
  // limit while unpacking.
  EXPECT_EQ(DataErrorOf(payload, 100000), QStringLiteral("The message unpacks to more than 100000 bytes"));
  QByteArray lying = payload;
  lying[lying.size() - 3] = 0;
  lying[lying.size() - 2] = 0;
  EXPECT_EQ(DataErrorOf(lying, 100000), QStringLiteral("Data error"));
  EXPECT_EQ(LinkPayloadToText(payload, 200000).size(), 200000);
}

TEST(LinkPayload, TheDefaultLimitIs16MiB) {
  EXPECT_EQ(LinkPayloadToText(GzipOfRepeated('x', LinkMaxTextSize)).size(), LinkMaxTextSize);
  EXPECT_EQ(DataErrorOf(GzipOfRepeated('x', LinkMaxTextSize + 1)),
            QStringLiteral("The message unpacks to more than 16777216 bytes"));
}
