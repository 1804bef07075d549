#pragma once

#include "foundation/compressor.h"

// Mode 3: one zlib stream at level 9 behind the header with the original size.
class TCompressorGZip : public TCompressorOriginalSized {
 public:
  TCompressorHeaderGZip Header;

 protected:
  TCompressorHeaderOriginalSized& SizedHeader() override { return Header; }
  void PackData(QIODevice& Source, QIODevice& Dest) override;
  bool UnpackData(QIODevice& Source, QIODevice& Dest, int32_t AExpectedSize) override;
};
