#include "foundation/compressorfast.h"

#include "foundation/lzrw1kh.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"

#include <QByteArray>
#include <QIODevice>
#include <cstring>
#include <limits>

namespace {
std::unique_ptr<uint8_t[]> NewWorkBuffer() {
  // Zeroed, so the look-ahead bytes past a short block are always the same.
  return std::unique_ptr<uint8_t[]>(new uint8_t[LzrwBufferSize]());
}

[[noreturn]] void CorruptFast() {
  throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
}
}  // namespace

TCompressorFast::TCompressorFast() : Buffer(NewWorkBuffer()) {}
TCompressorFast::~TCompressorFast() = default;

int32_t TCompressorFast::CompressChunk(const uint8_t* Source, uint8_t* Dest, int32_t Size) {
  if (Size > LzrwMaxBlockSize)
    throw ECompressorError(LoadStr(str::compressor::ChuckSizeTooLarge));
  return LzrwCompressBlock(Source, Dest, Size);
}

int32_t TCompressorFast::DecompressChunk(const uint8_t* Source, uint8_t* Dest, int32_t Size) {
  if (Size > LzrwBufferSize)
    throw ECompressorError(LoadStr(str::compressor::ChunkSizeTooLarge));
  return LzrwDecompressBlock(Source, Dest, Size);
}

void TCompressorFast::CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  auto in = NewWorkBuffer();
  auto out = NewWorkBuffer();
  const qint64 headerPosition = WriteProvisionalHeader(Dest, Header);
  const qint64 dataStart = Dest.pos();
  int32_t done = 0;
  while (done < ASourceSize) {
    DoProgress(done, ASourceSize, IORead);
    const auto got = int32_t(StreamRead(Source, in.get(), LzrwMaxBlockSize));
    if (got <= 0)
      throw EStreamError(LoadStr(str::compressor::UnexpectedEof));
    std::memset(in.get() + got, 0, size_t(LzrwBufferSize - got));
    const int32_t length = CompressChunk(in.get(), out.get(), got);
    done = int32_t(qMin<qint64>(qint64(done) + got, std::numeric_limits<int32_t>::max()));
    DoProgress(done, ASourceSize, IOWrite);
    if (!StreamWriteInt32(Dest, length) || !StreamWriteExact(Dest, out.get(), length))
      throw EStreamError(LoadStr(str::compressor::WriteError));
  }
  const qint64 packed = Dest.pos() - dataStart;
  if (packed > std::numeric_limits<int32_t>::max())
    throw EStreamError(LoadStr(str::compressor::WriteError));
  Header.SetPackedDataSize(int32_t(packed));
  RewriteHeader(Dest, Header, headerPosition);
  DoProgress(ASourceSize, ASourceSize, IOWrite);
}

void TCompressorFast::DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t) {
  auto in = NewWorkBuffer();
  auto out = NewWorkBuffer();
  Header.LoadFromStream(Source);
  const int32_t packedSize = Header.PackedDataSize();
  int64_t consumed = 0;
  while (consumed < packedSize) {
    DoProgress(int32_t(consumed), packedSize, IORead);
    int32_t c = 0;
    if (!StreamReadInt32(Source, c))
      throw EStreamError(LoadStr(str::compressor::ReadError));
    consumed += 4;
    // The length decides how much is read into a fixed buffer: check it first.
    if (c > LzrwBufferSize)
      throw ECompressorError(LoadStr(str::compressor::ChunkSizeTooLarge));
    if (c < 0)
      CorruptFast();
    if (!StreamReadExact(Source, in.get(), c))
      throw EStreamError(LoadStr(str::compressor::ReadError));
    consumed += c;
    const int32_t produced = DecompressChunk(in.get(), out.get(), c);
    DoProgress(int32_t(qMin<int64_t>(consumed, std::numeric_limits<int32_t>::max())), packedSize, IOWrite);
    if (!StreamWriteExact(Dest, out.get(), produced))
      throw EStreamError(LoadStr(str::compressor::WriteError));
  }
  DoProgress(int32_t(qMin<int64_t>(consumed, std::numeric_limits<int32_t>::max())), packedSize, IOWrite);
}

int32_t TCompressorFast::CompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) {
  if (ASourceSize <= 0)
    return 0;
  try {
    auto in = NewWorkBuffer();
    int32_t appended = 0;
    for (int32_t offset = 0; offset < ASourceSize; offset += LzrwMaxBlockSize) {
      const int32_t piece = qMin(LzrwMaxBlockSize, ASourceSize - offset);
      std::memcpy(in.get(), Source + offset, size_t(piece));
      std::memset(in.get() + piece, 0, size_t(LzrwBufferSize - piece));
      const int32_t length = CompressChunk(in.get(), Buffer.get(), piece);
      uint8_t le[4];
      PutLE32(le, uint32_t(length));
      Dest.append(reinterpret_cast<const char*>(le), 4);
      Dest.append(reinterpret_cast<const char*>(Buffer.get()), length);
      appended += 4 + length;
    }
    return appended;
  } catch (const std::exception&) {
    return -1;
  }
}

int32_t TCompressorFast::DecompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) {
  if (ASourceSize <= 0)
    return 0;
  try {
    const auto* in = reinterpret_cast<const uint8_t*>(Source);
    int32_t consumed = 0;
    int32_t appended = 0;
    while (consumed < ASourceSize) {
      if (ASourceSize - consumed < 4)
        CorruptFast();
      const auto c = int32_t(GetLE32(in + consumed));
      consumed += 4;
      if (c < 0 || c > ASourceSize - consumed)
        CorruptFast();
      const int32_t produced = DecompressChunk(in + consumed, Buffer.get(), c);
      consumed += c;
      Dest.append(reinterpret_cast<const char*>(Buffer.get()), produced);
      appended += produced;
    }
    return appended;
  } catch (const std::exception&) {
    return -1;
  }
}
