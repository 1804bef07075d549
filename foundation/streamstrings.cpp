#include "foundation/streamstrings.h"

#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/win1252.h"

#include <QIODevice>
#include <QtEndian>

namespace {
// The messages of the stream routines: a text that is cut short never fails without a word.
[[noreturn]] void Short() {
  throw EStreamError(QStringLiteral("Stream read error"));
}

[[noreturn]] void WriteFailed() {
  throw EStreamError(QStringLiteral("Stream write error"));
}

void WriteAll(QIODevice& stream, const void* data, qint64 count) {
  if (!StreamWriteExact(stream, data, count))
    WriteFailed();
}

QByteArray ReadBytes(QIODevice& stream, qint64 count) {
  if (count > StreamBytesLeft(stream))
    Short();
  QByteArray bytes(count, Qt::Uninitialized);
  if (!StreamReadExact(stream, bytes.data(), count))
    Short();
  return bytes;
}

int32_t ReadLength(QIODevice& stream) {
  int32_t n = 0;
  if (!StreamReadInt32(stream, n))
    Short();
  return n;
}
}  // namespace

void WriteStringAnsi8(const QString& AText, QIODevice& AStream) {
  if (AText.size() >= 256)
    throw Exception(QStringLiteral("Strings longer than 255 characters cannot be converted."));
  const QByteArray bytes = ToWin1252(AText);
  const auto n = uint8_t(bytes.size());
  WriteAll(AStream, &n, 1);
  WriteAll(AStream, bytes.constData(), bytes.size());
}

QString ReadStringAnsi8(QIODevice& AStream) {
  uint8_t n = 0;
  if (!StreamReadExact(AStream, &n, 1))
    Short();
  return FromWin1252(ReadBytes(AStream, n));
}

void WriteStringWide32(const QString& AText, QIODevice& AStream) {
  const auto n = int32_t(AText.size());
  if (!StreamWriteInt32(AStream, n))
    WriteFailed();
  QByteArray bytes(qsizetype(n) * 2, Qt::Uninitialized);
  qToLittleEndian<char16_t>(AText.utf16(), n, bytes.data());
  WriteAll(AStream, bytes.constData(), bytes.size());
}

QString ReadStringWide32(QIODevice& AStream) {
  const int32_t n = ReadLength(AStream);
  if (n <= 0)
    return QString();
  const QByteArray bytes = ReadBytes(AStream, qint64(n) * 2);
  QString text(n, Qt::Uninitialized);
  qFromLittleEndian<char16_t>(bytes.constData(), n, text.data());
  return text;
}

void WriteStringAnsi32(const QByteArray& AText, QIODevice& AStream) {
  const auto n = int32_t(qMin<qsizetype>(AText.size(), 255));
  if (!StreamWriteInt32(AStream, n))
    WriteFailed();
  WriteAll(AStream, AText.constData(), n);
}

QByteArray ReadStringAnsi32(QIODevice& AStream) {
  const int32_t n = ReadLength(AStream);
  if (n <= 0)
    return QByteArray();
  return ReadBytes(AStream, n);
}
