#pragma once

#include "foundation/compressor.h"

#include <memory>

class ELzrw1KHCompressor : public ECompressorError {
 public:
  using ECompressorError::ECompressorError;
};

namespace str::compressor {
inline constexpr TStringEntry ChuckSizeTooLarge{0, "Chuck size too large."};
inline constexpr TStringEntry ChunkSizeTooLarge{0, "Chunk size too large."};
}  // namespace str::compressor

// Mode 1: the file in chunks of 32768 bytes, each an LZRW1-KH block behind its int32 length.
class TCompressorFast : public TCompressor {
 public:
  TCompressorFast();
  ~TCompressorFast() override;

  void CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;
  void DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;
  int32_t CompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) override;
  int32_t DecompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) override;

  static int32_t CompressChunk(const uint8_t* Source, uint8_t* Dest, int32_t Size);
  static int32_t DecompressChunk(const uint8_t* Source, uint8_t* Dest, int32_t Size);

  TCompressorHeaderFast Header;

 private:
  std::unique_ptr<uint8_t[]> Buffer;
};
