#pragma once

#include "foundation/compressor.h"

// Mode 3: one zlib stream at level 9 behind the header with the original size.
class TCompressorGZip : public TCompressor {
 public:
  void CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;
  void DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;

  TCompressorHeaderGZip Header;

 private:
  int32_t ProgressOffset = 0;
  int32_t ProgressSize = 0;
  int32_t SourceStreamStartPosition = 0;
  int32_t SourceStreamSize = 0;
  QIODevice* SourceStream = nullptr;
  QIODevice* DestStream = nullptr;
  TIOAction IOAction = IORead;
};
