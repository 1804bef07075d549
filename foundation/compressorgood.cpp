#include "foundation/compressorgood.h"

#include "foundation/lzhuf.h"
#include "foundation/streamio.h"

#include <QIODevice>
#include <cstring>

namespace {
constexpr int32_t kWriteBufferSize = 10240;
constexpr int32_t kReadBufferSize = 16384;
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

void TCompressorGood::PackData(QIODevice&, QIODevice&) {
  Run(true, 0);
  FlushWriteBuffer();
}

bool TCompressorGood::UnpackData(QIODevice&, QIODevice&, int32_t AExpectedSize) {
  Run(false, AExpectedSize);
  FlushWriteBuffer();
  return true;
}
