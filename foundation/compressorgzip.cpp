#include "foundation/compressorgzip.h"

#include "foundation/gzipstream.h"

#include <QIODevice>
#include <limits>

namespace {
struct TStreamsReset {
  QIODevice*& source;
  QIODevice*& dest;
  ~TStreamsReset() { source = dest = nullptr; }
};
}  // namespace

void TCompressorGZip::CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  SourceStream = &Source;
  DestStream = &Dest;
  TStreamsReset reset{SourceStream, DestStream};
  const qint64 headerPosition = WriteProvisionalHeader(Dest, Header);
  Header.SetOriginalDataSize(ASourceSize);
  ProgressOffset = 0;
  ProgressSize = ASourceSize;
  DoProgress(0, ASourceSize, IORead);
  IOAction = IORead;
  const qint64 start = Source.pos();
  ZlibCompressStream(Source, Dest, 3);
  const qint64 packed = Source.pos() - start;
  if (packed > std::numeric_limits<int32_t>::max())
    throw ECompressorError(LoadStr(str::compressor::CannotWriteHeader));
  Header.SetOriginalDataSize(int32_t(packed));
  RewriteHeader(Dest, Header, headerPosition);
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}

void TCompressorGZip::DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  SourceStream = &Source;
  DestStream = &Dest;
  TStreamsReset reset{SourceStream, DestStream};
  SourceStreamStartPosition = int32_t(Source.pos());
  SourceStreamSize = ASourceSize;
  try {
    Header.LoadFromStream(Source);
    ProgressOffset = 0;
    ProgressSize = ASourceSize;
    DoProgress(0, ASourceSize, IORead);
    const qint64 start = Dest.pos();
    IOAction = IORead;
    // Never write more than the header promises: a damaged member cannot flood the disk.
    const qint64 expected = Header.OriginalDataSize();
    if (expected < 0 || !ZlibDecompressStreamLimited(Source, Dest, expected) ||
        Dest.pos() - start != expected)
      throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
  } catch (...) {
    DoProgress(ProgressSize, ProgressSize, IOWrite);
    throw;
  }
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}
