#include "foundation/streamio.h"

#include "foundation/streamerror.h"

#include <QIODevice>
#include <vector>

qint64 StreamRead(QIODevice& stream, void* buffer, qint64 count) {
  if (count <= 0)
    return 0;
  const qint64 got = stream.read(static_cast<char*>(buffer), count);
  return got < 0 ? 0 : got;
}

qint64 StreamWrite(QIODevice& stream, const void* buffer, qint64 count) {
  if (count <= 0)
    return 0;
  const qint64 put = stream.write(static_cast<const char*>(buffer), count);
  return put < 0 ? 0 : put;
}

bool StreamReadExact(QIODevice& stream, void* buffer, qint64 count) {
  auto* p = static_cast<char*>(buffer);
  qint64 done = 0;
  while (done < count) {
    const qint64 got = StreamRead(stream, p + done, count - done);
    if (got <= 0)
      return false;
    done += got;
  }
  return true;
}

bool StreamWriteExact(QIODevice& stream, const void* buffer, qint64 count) {
  return count <= 0 || StreamWrite(stream, buffer, count) == count;
}

qint64 StreamBytesLeft(const QIODevice& stream) {
  const qint64 left = stream.size() - stream.pos();
  return left < 0 ? 0 : left;
}

void StreamCopy(QIODevice& source, QIODevice& dest, qint64 count) {
  if (count <= 0)
    return;
  constexpr qint64 kBufferSize = 1048576;
  std::vector<char> buffer(size_t(qMin(count, kBufferSize)));
  while (count > 0) {
    const qint64 piece = qMin<qint64>(count, qint64(buffer.size()));
    if (!StreamReadExact(source, buffer.data(), piece))
      throw EStreamError(QStringLiteral("Stream read error"));
    if (!StreamWriteExact(dest, buffer.data(), piece))
      throw EStreamError(QStringLiteral("Stream write error"));
    count -= piece;
  }
}

void StreamSeek(QIODevice& stream, qint64 position) {
  if (position < 0 || !stream.seek(position))
    throw EStreamError(QStringLiteral("Seek error."));
}

bool StreamWriteInt32(QIODevice& stream, int32_t value) {
  uint8_t b[4];
  PutLE32(b, uint32_t(value));
  return StreamWriteExact(stream, b, 4);
}

bool StreamReadInt32(QIODevice& stream, int32_t& value) {
  uint8_t b[4];
  if (!StreamReadExact(stream, b, 4))
    return false;
  value = int32_t(GetLE32(b));
  return true;
}
