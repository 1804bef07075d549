#include "foundation/compressor.h"

#include "foundation/streamio.h"

#include <QByteArray>
#include <QIODevice>
#include <limits>

namespace {
// Clears the stream fields however the run ends.
struct TStreamsReset {
  QIODevice*& source;
  QIODevice*& dest;
  ~TStreamsReset() { source = dest = nullptr; }
};
}  // namespace

void TCompressorHeader::LoadFromStream(QIODevice& AStream) {
  uint8_t b[2];
  if (!StreamReadExact(AStream, b, 2))
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotReadHeader));
  Version = GetLE16(b);
  if (!StreamReadExact(AStream, b, 2))
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotReadHeader));
  CompressorType = GetLE16(b);
}

void TCompressorHeader::SaveToStream(QIODevice& AStream) {
  uint8_t b[4];
  PutLE16(b, Version);
  PutLE16(b + 2, CompressorType);
  if (!StreamWriteExact(AStream, b, 2) || !StreamWriteExact(AStream, b + 2, 2))
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotWriteHeader));
}

TCompressorHeaderSized::TCompressorHeaderSized(uint16_t type) : FOwnType(type) {
  Version = 100;
  CompressorType = type;
}

void TCompressorHeaderSized::LoadFromStream(QIODevice& AStream) {
  TCompressorHeader::LoadFromStream(AStream);
  if (Version != 100)
    throw ECompressorHeaderError(LoadStr(str::compressor::VersionError));
  if (CompressorType != FOwnType)
    throw ECompressorHeaderError(LoadStr(str::compressor::CompressorTypeError));
  // A header cut short after its two words keeps the field it had.
  uint8_t b[4];
  if (StreamReadExact(AStream, b, 4))
    FSizeField = int32_t(GetLE32(b));
}

void TCompressorHeaderSized::SaveToStream(QIODevice& AStream) {
  Version = 100;
  CompressorType = FOwnType;
  TCompressorHeader::SaveToStream(AStream);
  uint8_t b[4];
  PutLE32(b, uint32_t(FSizeField));
  StreamWriteExact(AStream, b, 4);
}

int32_t TCompressor::CompressBlock(const char*, QByteArray&, int32_t) {
  throw ECompressorError(LoadStr(str::compressor::AbstractError));
}

int32_t TCompressor::DecompressBlock(const char*, QByteArray&, int32_t) {
  throw ECompressorError(LoadStr(str::compressor::AbstractError));
}

void TCompressor::DoProgress(int32_t AOffset, int32_t ATotalSize, TIOAction AIOAction) {
  if (OnProgress)
    OnProgress(AOffset, ATotalSize, AIOAction);
}

qint64 TCompressor::WriteProvisionalHeader(QIODevice& Dest, TCompressorHeader& AHeader) {
  const qint64 position = Dest.pos();
  if (position > std::numeric_limits<int32_t>::max())
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotWriteHeader));
  AHeader.SaveToStream(Dest);
  return position;
}

void TCompressor::RewriteHeader(QIODevice& Dest, TCompressorHeader& AHeader, qint64 AHeaderPosition) {
  const qint64 end = Dest.pos();
  if (!Dest.seek(AHeaderPosition))
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotWriteHeader));
  AHeader.SaveToStream(Dest);
  if (!Dest.seek(end))
    throw ECompressorHeaderError(LoadStr(str::compressor::CannotWriteHeader));
}

void TCompressorNull::CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  DoProgress(0, ASourceSize, IOWrite);
  StreamCopy(Source, Dest, ASourceSize);
  DoProgress(ASourceSize, ASourceSize, IOWrite);
}

void TCompressorNull::DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  DoProgress(0, ASourceSize, IORead);
  StreamCopy(Source, Dest, ASourceSize);
  DoProgress(ASourceSize, ASourceSize, IORead);
}

int32_t TCompressorNull::CompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) {
  if (ASourceSize <= 0)
    return 0;
  Dest.append(Source, ASourceSize);
  return ASourceSize;
}

int32_t TCompressorNull::DecompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) {
  return CompressBlock(Source, Dest, ASourceSize);
}

void TCompressorOriginalSized::CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  SourceStream = &Source;
  DestStream = &Dest;
  TStreamsReset reset{SourceStream, DestStream};
  TCompressorHeaderOriginalSized& header = SizedHeader();
  const qint64 headerPosition = WriteProvisionalHeader(Dest, header);
  header.SetOriginalDataSize(ASourceSize);
  ProgressOffset = 0;
  ProgressSize = ASourceSize;
  DoProgress(0, ASourceSize, IORead);
  IOAction = IORead;
  const qint64 start = Source.pos();
  PackData(Source, Dest);
  const qint64 packed = Source.pos() - start;
  if (packed > std::numeric_limits<int32_t>::max())
    throw ECompressorError(LoadStr(str::compressor::CannotWriteHeader));
  header.SetOriginalDataSize(int32_t(packed));
  RewriteHeader(Dest, header, headerPosition);
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}

void TCompressorOriginalSized::DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
  SourceStream = &Source;
  DestStream = &Dest;
  TStreamsReset reset{SourceStream, DestStream};
  SourceStreamStartPosition = int32_t(Source.pos());
  SourceStreamSize = ASourceSize;
  TCompressorHeaderOriginalSized& header = SizedHeader();
  try {
    header.LoadFromStream(Source);
    ProgressOffset = 0;
    ProgressSize = ASourceSize;
    DoProgress(0, ASourceSize, IORead);
    const qint64 start = Dest.pos();
    IOAction = IORead;
    const int32_t expected = header.OriginalDataSize();
    if (!UnpackData(Source, Dest, expected) || Dest.pos() - start != expected)
      throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
  } catch (...) {
    DoProgress(ProgressSize, ProgressSize, IOWrite);
    throw;
  }
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}
