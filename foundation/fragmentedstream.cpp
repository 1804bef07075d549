#include "foundation/fragmentedstream.h"

#include "foundation/streamerror.h"
#include "foundation/streamio.h"

#include <QFileInfo>

namespace {
constexpr qint64 kHeaderSize = 16;

int LastSeparator(const QString& name) {
  return qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
}

// The name without its extension; a dot in a folder name is no extension.
QString StemOf(const QString& name) {
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > LastSeparator(name) ? name.left(dot) : name;
}

void ReadHeaderFrom(QIODevice& stream, TFragmentedStreamHeader& header) {
  uint8_t b[kHeaderSize];
  if (!StreamReadExact(stream, b, kHeaderSize))
    throw EStreamError(QStringLiteral("Read header error."));
  header.Version = int32_t(GetLE32(b));
  header.MaxFragmentSize = int32_t(GetLE32(b + 4));
  header.LastFragmentNr = int32_t(GetLE32(b + 8));
  header.LastFragmentSize = int32_t(GetLE32(b + 12));
  if (header.Version != 100)
    throw EStreamError(QStringLiteral("Version error."));
  // A damaged header must not give negative sizes or a division by a tiny limit.
  if (header.LastFragmentNr < 0 || header.LastFragmentSize < 0 ||
      (header.MaxFragmentSize >= 0 && header.MaxFragmentSize <= kHeaderSize) ||
      (header.MaxFragmentSize < 0 && header.LastFragmentNr != 0))
    throw EStreamError(QStringLiteral("Read header error."));
}
}  // namespace

TFragmentedStream::TFragmentedStream() = default;

TFragmentedStream::TFragmentedStream(const QString& AFileName, int32_t AMaxFragmentSize, uint16_t AMode,
                                     const QString& AFragmentStem)
    : Filename(AFileName), Mode(AMode) {
  if (AMode != fmOpenRead && AMode != fmShareDenyNone && AMode != fmCreate)
    throw EStreamError(QStringLiteral("Unsupported filemode."));
  FilenameFragment = (AFragmentStem.isEmpty() ? StemOf(AFileName) : AFragmentStem) + QLatin1Char('.');
  if (AMode == fmCreate) {
    Stream = std::make_unique<TBufferedFileStream>(AFileName, fmCreate);
    StreamFragmentNr = 0;
    Header.MaxFragmentSize = AMaxFragmentSize < 0 ? -1 : AMaxFragmentSize;
    Header.LastFragmentNr = 0;
    Header.LastFragmentSize = 0;
    WriteHeader(*Stream);  // provisional: size 0 until Finish
    Header.LastFragmentSize = int32_t(kHeaderSize);
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
  } else {
    Stream = std::make_unique<TBufferedFileStream>(AFileName, AMode);
    StreamFragmentNr = 0;
    ReadHeaderFrom(*Stream, Header);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
}

TFragmentedStream::~TFragmentedStream() {
  try {
    Finish();
  } catch (const std::exception&) {
  }
}

void TFragmentedStream::WriteHeader(TBufferedFileStream& stream) {
  uint8_t b[kHeaderSize];
  PutLE32(b, uint32_t(Header.Version));
  PutLE32(b + 4, uint32_t(Header.MaxFragmentSize));
  PutLE32(b + 8, uint32_t(Header.LastFragmentNr));
  PutLE32(b + 12, uint32_t(Header.LastFragmentSize));
  if (!stream.seek(0) || !StreamWriteExact(stream, b, kHeaderSize))
    throw EStreamError(QStringLiteral("Write header error."));
}

void TFragmentedStream::Finish() {
  if (Finished || Filename.isEmpty())
    return;
  Finished = true;
  if (Mode == fmCreate) {
    if (!OpenFragment(0, 0)) {
      Stream.reset();
      throw EStreamError(QStringLiteral("Write header error."));
    }
    WriteHeader(*Stream);
    const bool ok = Stream->Commit();
    Stream.reset();
    if (!ok)
      throw EStreamError(QStringLiteral("Write header error."));
  }
  Stream.reset();
  StreamFragmentNr = -1;
}

QString TFragmentedStream::FragmentName(int32_t n) const {
  return n == 0 ? Filename : FilenameFragment + QString::number(n);
}

bool TFragmentedStream::OpenFragment(int32_t n, qint64 offset) {
  try {
    if (Stream && StreamFragmentNr == n)
      return Stream->seek(offset);
    if (Stream && Mode == fmCreate && !Stream->Commit())
      return false;
    Stream.reset();
    StreamFragmentNr = -1;
    QString name = FragmentName(n);
    while (!QFileInfo::exists(name)) {
      if (!FOnDiskChange)
        return false;
      const int sep = LastSeparator(name);
      QString directory = name.left(sep + 1);
      const QString file = name.mid(sep + 1);
      TDiskChangeAction action = daRetry;
      FOnDiskChange(directory, file, action, n + 1);
      if (action == daCancel || directory.isEmpty())
        return false;
      if (!directory.endsWith(QLatin1Char('/')) && !directory.endsWith(QLatin1Char('\\')))
        directory += QLatin1Char('/');
      name = directory + file;
    }
    Stream = std::make_unique<TBufferedFileStream>(name, Mode == fmCreate ? fmOpenReadWrite : fmOpenRead);
    StreamFragmentNr = n;
    return Stream->seek(offset);
  } catch (const std::exception&) {
    Stream.reset();
    StreamFragmentNr = -1;
    return false;
  }
}

qint64 TFragmentedStream::size() const {
  const qint64 limit = Limit();
  const qint64 physical = limit < 0 ? qint64(Header.LastFragmentSize)
                                    : qint64(Header.LastFragmentNr) * limit + Header.LastFragmentSize;
  return qMax<qint64>(0, physical - kHeaderSize);
}

bool TFragmentedStream::seek(qint64 pos) {
  if (pos < 0)
    return false;
  const qint64 physical = pos + kHeaderSize;
  const qint64 limit = Limit();
  if (limit < 0) {
    CurrentFragmentNr = 0;
    CurrentFragmentOffset = physical;
  } else {
    const qint64 fragment = physical / limit;
    if (fragment > std::numeric_limits<int32_t>::max())
      return false;
    CurrentFragmentNr = int32_t(fragment);
    CurrentFragmentOffset = physical % limit;
  }
  return QIODevice::seek(pos);
}

qint64 TFragmentedStream::Seek(qint64 Offset, int Origin) {
  return SeekFromOrigin(*this, pos(), Offset, Origin);
}

qint64 TFragmentedStream::readData(char* data, qint64 maxSize) {
  const qint64 limit = Limit();
  qint64 done = 0;
  while (done < maxSize) {
    qint64 want = maxSize - done;
    if (limit >= 0) {
      if (CurrentFragmentOffset >= limit) {
        ++CurrentFragmentNr;
        CurrentFragmentOffset = 0;
      }
      want = qMin(want, limit - CurrentFragmentOffset);
    }
    if (!OpenFragment(CurrentFragmentNr, CurrentFragmentOffset))
      break;
    const qint64 got = StreamRead(*Stream, data + done, want);
    CurrentFragmentOffset += got;
    done += got;
    if (got < want)
      break;
  }
  return done;
}

qint64 TFragmentedStream::writeData(const char* data, qint64 maxSize) {
  if (Mode != fmCreate)
    return -1;
  const qint64 limit = Limit();
  qint64 done = 0;
  while (done < maxSize) {
    if (!OpenFragment(CurrentFragmentNr, CurrentFragmentOffset))
      break;
    qint64 want = maxSize - done;
    if (limit >= 0) {
      if (CurrentFragmentOffset >= limit) {
        if (!Stream->Commit())
          break;
        Stream.reset();
        StreamFragmentNr = -1;
        ++CurrentFragmentNr;
        CurrentFragmentOffset = 0;
        try {
          Stream = std::make_unique<TBufferedFileStream>(FragmentName(CurrentFragmentNr), fmCreate);
        } catch (const std::exception&) {
          break;
        }
        StreamFragmentNr = CurrentFragmentNr;
        if (CurrentFragmentNr > Header.LastFragmentNr) {
          Header.LastFragmentNr = CurrentFragmentNr;
          Header.LastFragmentSize = 0;
        }
      }
      want = qMin(want, limit - CurrentFragmentOffset);
    }
    const qint64 put = StreamWrite(*Stream, data + done, want);
    CurrentFragmentOffset += put;
    done += put;
    if (put < want)
      break;
  }
  if (CurrentFragmentNr == Header.LastFragmentNr && CurrentFragmentOffset > Header.LastFragmentSize) {
    if (CurrentFragmentOffset > std::numeric_limits<int32_t>::max())
      return -1;  // past what the header can record
    Header.LastFragmentSize = int32_t(CurrentFragmentOffset);
  }
  return done;
}

TFragmentedMemoryStream::TFragmentedMemoryStream(QIODevice& AStream) : MStream(AStream) {
  if (!MStream.seek(0))
    throw EStreamError(QStringLiteral("Read header error."));
  ReadHeaderFrom(MStream, Header);
  QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TFragmentedMemoryStream::size() const {
  return qMax<qint64>(0, MStream.size() - kHeaderSize);
}

bool TFragmentedMemoryStream::seek(qint64 pos) {
  if (pos < 0 || !MStream.seek(pos + kHeaderSize))
    return false;
  return QIODevice::seek(pos);
}

qint64 TFragmentedMemoryStream::readData(char* data, qint64 maxSize) {
  if (MStream.pos() != pos() + kHeaderSize && !MStream.seek(pos() + kHeaderSize))
    return -1;
  return StreamRead(MStream, data, maxSize);
}

qint64 TFragmentedMemoryStream::writeData(const char*, qint64) {
  return -1;
}
