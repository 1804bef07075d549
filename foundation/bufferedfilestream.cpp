#include "foundation/bufferedfilestream.h"

#include "foundation/streamerror.h"

#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

TBufferedFileStream::TBufferedFileStream(const QString& FileName, uint16_t Mode)
    : DataBuffer(size_t(FBufferSize) + 10), Stream(FileName) {
  QIODevice::OpenMode fileMode;
  if (Mode == fmCreate)
    fileMode = QIODevice::ReadWrite | QIODevice::Truncate;
  else if ((Mode & 3) == fmOpenReadWrite)
    fileMode = QIODevice::ReadWrite;
  else
    fileMode = QIODevice::ReadOnly;
  if (!Stream.open(fileMode)) {
    if (Mode == fmCreate)
      throw EFCreateError(
          QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, Stream.errorString()));
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, Stream.errorString()));
  }
  QIODevice::open((fileMode & ~QIODevice::Truncate) | QIODevice::Unbuffered);
}

TBufferedFileStream::~TBufferedFileStream() {
  if (FState == ssWrite)
    Flush();
  Stream.close();
}

qint64 TBufferedFileStream::ReadFromFile(char* Buffer, qint64 Count, QFile& AStream) {
  return AStream.read(Buffer, Count);
}

qint64 TBufferedFileStream::WriteToFile(const char* Buffer, qint64 Count, QFile& AStream) {
  return AStream.write(Buffer, Count);
}

qint64 TBufferedFileStream::LogicalPosition() const {
  if (FState == ssRead)
    return Stream.pos() - (ActualBufferSize - BufferIndex);
  if (FState == ssWrite)
    return Stream.pos() + BufferIndex;
  return Stream.pos();
}

qint64 TBufferedFileStream::size() const {
  const qint64 fileSize = Stream.size();
  return FState == ssWrite ? qMax(fileSize, LogicalPosition()) : fileSize;
}

bool TBufferedFileStream::Refill() {
  const qint64 got = ReadFromFile(DataBuffer.data(), FBufferSize, Stream);
  ActualBufferSize = got > 0 ? int32_t(got) : 0;
  BufferIndex = 0;
  FState = ActualBufferSize > 0 ? ssRead : ssUnknown;
  return ActualBufferSize > 0;
}

bool TBufferedFileStream::Flush() {
  const qint64 put = BufferIndex > 0 ? WriteToFile(DataBuffer.data(), BufferIndex, Stream) : 0;
  const bool ok = put == BufferIndex;
  FState = ssUnknown;
  BufferIndex = 0;
  ActualBufferSize = 0;
  return ok;
}

qint64 TBufferedFileStream::readData(char* data, qint64 maxSize) {
  if (FState == ssWrite && !Flush())
    return -1;
  qint64 done = 0;
  while (done < maxSize) {
    if (FState == ssUnknown || BufferIndex >= ActualBufferSize) {
      if (!Refill())
        break;
    }
    const qint64 take = qMin<qint64>(maxSize - done, ActualBufferSize - BufferIndex);
    std::memcpy(data + done, DataBuffer.data() + BufferIndex, size_t(take));
    BufferIndex += int32_t(take);
    done += take;
  }
  return done;
}

qint64 TBufferedFileStream::writeData(const char* data, qint64 maxSize) {
  if (FState == ssRead) {
    if (!Stream.seek(LogicalPosition()))
      return -1;
    FState = ssUnknown;
  }
  if (FState == ssUnknown) {
    BufferIndex = 0;
    ActualBufferSize = 0;
  }
  qint64 done = 0;
  while (done < maxSize) {
    if (BufferIndex == FBufferSize && !Flush())
      break;
    const qint64 take = qMin<qint64>(maxSize - done, FBufferSize - BufferIndex);
    std::memcpy(DataBuffer.data() + BufferIndex, data + done, size_t(take));
    BufferIndex += int32_t(take);
    done += take;
  }
  FState = BufferIndex > 0 ? ssWrite : ssUnknown;
  return done;
}

bool TBufferedFileStream::seek(qint64 pos) {
  if (pos < 0)
    return false;
  if (pos != LogicalPosition()) {
    if (FState == ssWrite && !Flush())
      throw EStreamError(QStringLiteral("Seek error."));
    if (!Stream.seek(pos))
      return false;
    FState = ssUnknown;
    BufferIndex = 0;
    ActualBufferSize = 0;
  }
  return QIODevice::seek(pos);
}

qint64 SeekFromOrigin(QIODevice& AStream, qint64 ACurrent, qint64 Offset, int Origin) {
  qint64 target;
  switch (Origin) {
    case soBeginning:
      target = Offset;
      break;
    case soCurrent:
      target = ACurrent + Offset;
      break;
    case soEnd:
      target = AStream.size() - Offset;
      break;
    default:
      throw EStreamError(QStringLiteral("Invalid seek origin."));
  }
  if (!AStream.seek(target))
    throw EStreamError(QStringLiteral("Seek error."));
  return target;
}

qint64 TBufferedFileStream::Seek(qint64 Offset, int Origin) {
  return SeekFromOrigin(*this, LogicalPosition(), Offset, Origin);
}

bool TBufferedFileStream::Commit() {
  if (FState == ssWrite) {
    const qint64 position = LogicalPosition();
    if (!Flush())
      return false;
    Q_UNUSED(position);
  }
  if (!Stream.flush())
    return false;
#ifdef Q_OS_UNIX
  return ::fsync(Stream.handle()) == 0;
#else
  return true;
#endif
}
