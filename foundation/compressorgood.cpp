#include "foundation/compressorgood.h"

#include "foundation/lzhuf.h"
#include "foundation/streamio.h"

#include <QIODevice>
#include <cstring>
#include <limits>

namespace {
constexpr int32_t kWriteBufferSize = 10240;
constexpr int32_t kReadBufferSize = 16384;

// Clears the stream fields however the run ends.
struct TStreamsReset {
  QIODevice*& source;
  QIODevice*& dest;
  ~TStreamsReset() { source = dest = nullptr; }
};
}  // namespace

TCompressorGood::TCompressorGood() : WriteBuffer(kWriteBufferSize, '\0'), ReadBuffer(kReadBufferSize, '\0') {}

void TCompressorGood::GetBytes(void* Buffer, int32_t Count, int32_t& Got) {
  auto* out = static_cast<char*>(Buffer);
  Got = 0;
  while (Got < Count) {
    if (ReadBufferPosition == ReadBufferFilled) {
      ReadBufferFilled = int32_t(StreamRead(*SourceStream, ReadBuffer.data(), kReadBufferSize));
      ReadBufferPosition = 0;
      if (ReadBufferFilled == 0)
        break;
    }
    const int32_t take = qMin(Count - Got, ReadBufferFilled - ReadBufferPosition);
    std::memcpy(out + Got, ReadBuffer.constData() + ReadBufferPosition, size_t(take));
    ReadBufferPosition += take;
    Got += take;
  }
  ProgressOffset += Got;
  if (ProgressOffset % 1000 == 0) {
    DoProgress(ProgressOffset, ProgressSize, IOAction);
    IOAction = IOAction == IORead ? IOWrite : IORead;
  }
}

void TCompressorGood::PutBytes(const void* Buffer, int32_t Count, int32_t& Written) {
  if (WriteBufferPosition + Count > kWriteBufferSize)
    FlushWriteBuffer();
  if (Count > kWriteBufferSize) {
    Written = int32_t(StreamWrite(*DestStream, Buffer, Count));
    return;
  }
  std::memcpy(WriteBuffer.data() + WriteBufferPosition, Buffer, size_t(Count));
  WriteBufferPosition += Count;
  Written = Count;
}

void TCompressorGood::FlushWriteBuffer() {
  if (WriteBufferPosition > 0 && !StreamWriteExact(*DestStream, WriteBuffer.constData(), WriteBufferPosition))
    throw ECompressorError(LoadStr(str::compressor::CannotFlushBuffer));
  WriteBufferPosition = 0;
}

void TCompressorGood::Run(bool pack, int64_t count) {
  ReadBufferPosition = ReadBufferFilled = 0;
  WriteBufferPosition = 0;
  const TLzhGetBytes get = [this](void* b, int32_t c, int32_t& g) { GetBytes(b, c, g); };
  const TLzhPutBytes put = [this](const void* b, int32_t c, int32_t& w) { PutBytes(b, c, w); };
  if (pack)
    LzhPack(get, put);
  else
    LzhUnpack(count, get, put);
}

void TCompressorGood::CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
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
  Run(true, 0);
  FlushWriteBuffer();
  // The source is packed to its end, whatever the size said.
  const qint64 packed = Source.pos() - start;
  if (packed > std::numeric_limits<int32_t>::max())
    throw ECompressorError(LoadStr(str::compressor::CannotWriteHeader));
  Header.SetOriginalDataSize(int32_t(packed));
  RewriteHeader(Dest, Header, headerPosition);
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}

void TCompressorGood::DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) {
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
    Run(false, Header.OriginalDataSize());
    FlushWriteBuffer();
    if (Dest.pos() - start != Header.OriginalDataSize())
      throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
  } catch (...) {
    DoProgress(ProgressSize, ProgressSize, IOWrite);
    throw;
  }
  DoProgress(ProgressSize, ProgressSize, IOWrite);
}
