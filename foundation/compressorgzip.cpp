#include "foundation/compressorgzip.h"

#include "foundation/gzipstream.h"

#include <QIODevice>

void TCompressorGZip::PackData(QIODevice& Source, QIODevice& Dest) {
  ZlibCompressStream(Source, Dest, 3);
}

bool TCompressorGZip::UnpackData(QIODevice& Source, QIODevice& Dest, int32_t AExpectedSize) {
  // Never write more than the header promises: a damaged member cannot flood the disk.
  return AExpectedSize >= 0 && ZlibDecompressStreamLimited(Source, Dest, AExpectedSize);
}
