#pragma once

#include "foundation/compressor.h"

#include <cstdint>
#include <functional>

class ElzhException : public ECompressorError {
 public:
  using ECompressorError::ECompressorError;
};

namespace str::compressor {
inline constexpr TStringEntry LzhNoMemory{0, "LZH : Cannot get memory for dictionary tables"};
}  // namespace str::compressor

// The byte exchange of the LZHUF coder: one byte per call in practice.
using TLzhGetBytes = std::function<void(void* Buffer, int32_t Count, int32_t& Got)>;
using TLzhPutBytes = std::function<void(const void* Buffer, int32_t Count, int32_t& Written)>;

// LZHUF with a 4096-byte ring that starts with blanks (coding from 4036), matches of 3..60
// bytes, an adaptive Huffman tree rebuilt at 32768 and fixed position tables. No size prefix:
// the caller keeps the length. Ring bytes no input has filled are zero, so the output is
// always the same. The working tables belong to the run, so runs on several threads never meet.
// Packs everything GetBytes delivers; returns the number of bytes read.
int64_t LzhPack(const TLzhGetBytes& GetBytes, const TLzhPutBytes& PutBytes);
// Produces Count bytes for a valid stream (a final match may produce a few more). Bytes past
// the end of the input read as 0; a stream that wants more than a few of them is damaged and
// raises ECompressorError rather than spinning out a huge output.
void LzhUnpack(int64_t Count, const TLzhGetBytes& GetBytes, const TLzhPutBytes& PutBytes);
