#pragma once

#include <cstdint>

// The LZRW1-KH block format: 4096-byte window, 16-bit big-endian command words and a
// run item. Blocks hold at most 32768 input bytes.
constexpr int32_t LzrwMaxBlockSize = 32768;
// Work buffers: a block plus room for the look-ahead reads of the match search.
constexpr int32_t LzrwBufferSize = 32783;

// Packs SourceSize (at most 32768) bytes and returns the block's length (at most
// SourceSize + 1). Dest holds at least SourceSize + 6 bytes; Source is readable two bytes
// past its end (those bytes never change the result). The hash table is the caller's run's
// own, so packings on several threads never share it.
int32_t LzrwCompressBlock(const uint8_t* Source, uint8_t* Dest, int32_t SourceSize);

// Unpacks one block into Dest (room for DestCapacity bytes) and returns the bytes produced.
// A block that reads past its end, copies from before the output or overflows Dest raises
// ECompressorError instead of touching memory it does not own.
int32_t LzrwDecompressBlock(const uint8_t* Source, uint8_t* Dest, int32_t BlockSize,
                            int32_t DestCapacity = LzrwMaxBlockSize);
