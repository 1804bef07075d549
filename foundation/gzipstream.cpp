#include "foundation/gzipstream.h"

#include "foundation/streamio.h"
#include "foundation/win1252.h"

#include <zlib.h>
#include <QIODevice>
#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr qint64 kPiece = 32768;
constexpr double kUnixDateDelta = 25569.0;  // 1970-01-01 as a day number

QString ZlibMessage(int code) {
  switch (code) {
    case Z_NEED_DICT:
      return QStringLiteral("need dictionary");
    case Z_STREAM_END:
      return QStringLiteral("stream end");
    case Z_ERRNO:
      return QStringLiteral("file error");
    case Z_STREAM_ERROR:
      return QStringLiteral("stream error");
    case Z_DATA_ERROR:
      return QStringLiteral("data error");
    case Z_MEM_ERROR:
      return QStringLiteral("insufficient memory");
    case Z_BUF_ERROR:
      return QStringLiteral("buffer error");
    case Z_VERSION_ERROR:
      return QStringLiteral("incompatible version");
    default:
      return QString();
  }
}

[[noreturn]] void DataError() {
  throw EZDecompressionError(LoadStr(str::gzip::DataError));
}

// Ends the zlib stream however the caller leaves.
struct TDeflater {
  z_stream z{};
  bool live = false;
  ~TDeflater() {
    if (live)
      deflateEnd(&z);
  }
};
struct TInflater {
  z_stream z{};
  bool live = false;
  ~TInflater() {
    if (live)
      inflateEnd(&z);
  }
};

// Deflates Source from its position to its end into Dest.
void Deflate(z_stream& z, QIODevice& Source, QIODevice& Dest, uLong* crc, qint64* total) {
  std::vector<Bytef> in(kPiece), out(kPiece);
  int flush = Z_NO_FLUSH;
  do {
    const qint64 got = StreamRead(Source, in.data(), kPiece);
    if (crc)
      *crc = crc32(*crc, in.data(), uInt(got));
    if (total)
      *total += got;
    z.next_in = in.data();
    z.avail_in = uInt(got);
    flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = out.data();
      z.avail_out = uInt(kPiece);
      const int rc = deflate(&z, flush);
      if (rc < 0 && rc != Z_BUF_ERROR)
        throw EZCompressionError(ZlibMessage(rc));
      const qint64 have = kPiece - z.avail_out;
      if (!StreamWriteExact(Dest, out.data(), have))
        throw EZCompressionError(ZlibMessage(Z_ERRNO));
      if (rc == Z_STREAM_END)
        return;
    } while (z.avail_out == 0 || z.avail_in > 0);
  } while (true);
}

// Reads a zero-ended text of the header: bytes until a zero or the end of Source.
QString ReadZeroEnded(QIODevice& Source) {
  QByteArray bytes;
  char c;
  while (StreamRead(Source, &c, 1) == 1 && c != '\0')
    bytes.append(c);
  return FromWin1252(bytes);
}

// Inflates one stream from Source into Dest; returns false when the output would pass
// maxSize. After the stream's end Source stands right behind it.
bool Inflate(z_stream& z, QIODevice& Source, QIODevice& Dest, qint64 maxSize, uLong* crc, qint64* written,
             bool gzipErrors) {
  std::vector<Bytef> in(kPiece), out(kPiece);
  auto check = [&](int rc) {
    // Z_NEED_DICT would loop for ever: no dictionary is ever set.
    if (rc < 0 || rc == Z_NEED_DICT) {
      if (gzipErrors)
        throw EZDecompressionError(ZlibMessage(rc));
      throw EZCompressionError(ZlibMessage(rc));
    }
    return rc;
  };
  auto emitOut = [&](qint64 have) {
    if (maxSize >= 0 && *written + have > maxSize)
      return false;
    if (crc)
      *crc = crc32(*crc, out.data(), uInt(have));
    if (!StreamWriteExact(Dest, out.data(), have))
      throw EZCompressionError(ZlibMessage(Z_ERRNO));
    *written += have;
    return true;
  };
  for (;;) {
    const qint64 got = StreamRead(Source, in.data(), kPiece);
    if (got == 0)
      break;
    z.next_in = in.data();
    z.avail_in = uInt(got);
    while (z.avail_in > 0) {
      z.next_out = out.data();
      z.avail_out = uInt(kPiece);
      const int rc = check(inflate(&z, Z_NO_FLUSH));
      if (!emitOut(kPiece - z.avail_out))
        return false;
      if (rc == Z_STREAM_END) {
        // Give back what was read beyond the stream.
        if (z.avail_in > 0 && !Source.seek(Source.pos() - z.avail_in))
          check(Z_ERRNO);
        return true;
      }
      if (z.avail_out != 0 && z.avail_in == 0)
        break;
    }
  }
  // The input ended: finish, which fails with a buffer error for a stream cut short.
  for (;;) {
    z.next_in = nullptr;
    z.avail_in = 0;
    z.next_out = out.data();
    z.avail_out = uInt(kPiece);
    const int rc = check(inflate(&z, Z_FINISH));
    const qint64 have = kPiece - z.avail_out;
    if (!emitOut(have))
      return false;
    if (rc == Z_STREAM_END && have < kPiece)
      return true;
    if (rc == Z_STREAM_END)
      continue;
    if (have == 0)
      check(Z_BUF_ERROR);
  }
}
}  // namespace

int ZlibCheck(int Code) {
  if (Code < 0)
    throw EZCompressionError(ZlibMessage(Code));
  return Code;
}

void GzipCompressStreamEx(QIODevice& Source, QIODevice& Dest, const QString& FileName, TDateTime DateTime,
                          const QString& Comment) {
  // CRC and size first, from the position at the call.
  const qint64 start = Source.pos();
  uLong crc = crc32(0, nullptr, 0);
  {
    std::vector<Bytef> piece(kPiece);
    qint64 got;
    while ((got = StreamRead(Source, piece.data(), kPiece)) > 0)
      crc = crc32(crc, piece.data(), uInt(got));
  }
  const qint64 isize = Source.size() - start;
  if (!Source.seek(start))
    throw EZCompressionError(ZlibMessage(Z_ERRNO));

  uint32_t mtime = 0;
  if (DateTime != 0) {
    const TTimeStamp stamp = DateTimeToTimeStamp(DateTime);
    // Whole seconds, counted from the millisecond-rounded value so 10:00 never reads 09:59:59.
    const int64_t msecs = (int64_t(stamp.Date) - 719163) * MSecsPerDay + stamp.Time;
    const int64_t secs = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    if (secs < 0 || secs > int64_t(std::numeric_limits<uint32_t>::max()))
      throw ERangeError(QStringLiteral("Range check error"));
    mtime = uint32_t(secs);
  }
  uint8_t header[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0};
  if (!FileName.isEmpty())
    header[3] |= 8;
  if (!Comment.isEmpty())
    header[3] |= 16;
  PutLE32(header + 4, mtime);
  QByteArray head(reinterpret_cast<const char*>(header), 10);
  if (!FileName.isEmpty())
    head += ToWin1252(FileName) + '\0';
  if (!Comment.isEmpty())
    head += ToWin1252(Comment) + '\0';
  if (!StreamWriteExact(Dest, head.constData(), head.size()))
    throw EZCompressionError(ZlibMessage(Z_ERRNO));

  TDeflater d;
  ZlibCheck(deflateInit2(&d.z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY));
  d.live = true;
  Deflate(d.z, Source, Dest, nullptr, nullptr);

  uint8_t trailer[8];
  PutLE32(trailer, uint32_t(crc));
  PutLE32(trailer + 4, uint32_t(isize));
  if (!StreamWriteExact(Dest, trailer, 8))
    throw EZCompressionError(ZlibMessage(Z_ERRNO));
}

void GzipCompressStream(QIODevice& Source, QIODevice& Dest) {
  GzipCompressStreamEx(Source, Dest, QString(), 0, QString());
}

void GzipDecompressStreamEx(QIODevice& Source, QIODevice& Dest, QString& FileName, TDateTime& DateTime,
                            QString& Comment, qint64 AMaxSize) {
  FileName.clear();
  Comment.clear();
  DateTime = 0;
  uint8_t h[10];
  if (!StreamReadExact(Source, h, 10) || h[0] != 31 || h[1] != 139 || h[2] != 8 || (h[3] & 0xE0) != 0)
    DataError();
  const uint8_t flags = h[3];
  const uint32_t mtime = GetLE32(h + 4);
  if (mtime != 0)
    DateTime = kUnixDateDelta + double(mtime) / 86400.0;
  if (flags & 4) {
    uint8_t x[2];
    if (!StreamReadExact(Source, x, 2))
      DataError();
    const qint64 xlen = GetLE16(x);
    if (xlen > StreamBytesLeft(Source) || !Source.seek(Source.pos() + xlen))
      DataError();
  }
  if (flags & 8)
    FileName = ReadZeroEnded(Source);
  if (flags & 16)
    Comment = ReadZeroEnded(Source);
  if (flags & 2) {
    if (StreamBytesLeft(Source) < 2 || !Source.seek(Source.pos() + 2))
      DataError();
  }
  if (StreamBytesLeft(Source) <= 0)
    DataError();

  TInflater inf;
  ZlibCheck(inflateInit2(&inf.z, -15));
  inf.live = true;
  uLong crc = crc32(0, nullptr, 0);
  qint64 written = 0;
  if (!Inflate(inf.z, Source, Dest, AMaxSize, &crc, &written, true))
    DataError();
  if (StreamBytesLeft(Source) == 0 && Source.pos() >= 8)
    Source.seek(Source.pos() - 8);
  uint8_t t[8];
  if (!StreamReadExact(Source, t, 8))
    DataError();
  if (GetLE32(t) != uint32_t(crc) || GetLE32(t + 4) != uint32_t(written))
    DataError();
}

void GzipDecompressStream(QIODevice& Source, QIODevice& Dest, qint64 AMaxSize) {
  QString name, comment;
  TDateTime time = 0;
  GzipDecompressStreamEx(Source, Dest, name, time, comment, AMaxSize);
}

void ZlibCompressStream(QIODevice& Source, QIODevice& Dest, int Level) {
  static const int kLevels[] = {0, 1, Z_DEFAULT_COMPRESSION, 9};
  const int level = kLevels[qBound(0, Level, 3)];
  TDeflater d;
  ZlibCheck(deflateInit2(&d.z, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY));
  d.live = true;
  Deflate(d.z, Source, Dest, nullptr, nullptr);
}

bool ZlibDecompressStreamLimited(QIODevice& Source, QIODevice& Dest, qint64 AMaxSize) {
  TInflater inf;
  ZlibCheck(inflateInit(&inf.z));
  inf.live = true;
  qint64 written = 0;
  return Inflate(inf.z, Source, Dest, AMaxSize, nullptr, &written, false);
}

void ZlibDecompressStream(QIODevice& Source, QIODevice& Dest) {
  ZlibDecompressStreamLimited(Source, Dest, -1);
}
