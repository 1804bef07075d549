#pragma once

#include "foundation/datetime.h"
#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QtGlobal>

class QIODevice;

class EZCompressionError : public Exception {
 public:
  using Exception::Exception;
};

class EZDecompressionError : public Exception {
 public:
  using Exception::Exception;
};

namespace str::gzip {
inline constexpr TStringEntry DataError{0, "Data error"};
}  // namespace str::gzip

// Output limit of gzip unpacking when the caller names none: far above any message we exchange.
constexpr qint64 GzipDefaultMaxSize = qint64(256) * 1024 * 1024;

// Gzip members (RFC 1952) with the header fields we write: OS byte 0, XFL 0, raw deflate at
// zlib's default level. The data, the CRC and the size all cover Source from its position.
void GzipCompressStreamEx(QIODevice& Source, QIODevice& Dest, const QString& FileName, TDateTime DateTime,
                          const QString& Comment);
void GzipCompressStream(QIODevice& Source, QIODevice& Dest);
// Reads one member at Source's position and appends its data to Dest. A member that would
// unpack to more than AMaxSize bytes fails with "Data error" before writing past the limit.
// The returned name is only text: it is never a path to write to.
void GzipDecompressStreamEx(QIODevice& Source, QIODevice& Dest, QString& FileName, TDateTime& DateTime,
                            QString& Comment, qint64 AMaxSize = GzipDefaultMaxSize);
void GzipDecompressStream(QIODevice& Source, QIODevice& Dest, qint64 AMaxSize = GzipDefaultMaxSize);

// Level index: 0 none, 1 fastest, 2 default, 3 best.
void ZlibCompressStream(QIODevice& Source, QIODevice& Dest, int Level);
void ZlibDecompressStream(QIODevice& Source, QIODevice& Dest);
// The same, but gives up (returns false) before writing more than AMaxSize bytes.
bool ZlibDecompressStreamLimited(QIODevice& Source, QIODevice& Dest, qint64 AMaxSize);
int ZlibCheck(int Code);
