#include "links/linkpayload.h"

#include "foundation/gzipstream.h"
#include "links/linkerror.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

QByteArray LinkTextToPayload(const QString& text) {
  if (text.isEmpty())
    return QByteArray();
  QByteArray utf8 = text.toUtf8();
  QBuffer source(&utf8);
  source.open(QIODevice::ReadOnly);
  QByteArray payload;
  QBuffer dest(&payload);
  dest.open(QIODevice::WriteOnly);
  GzipCompressStream(source, dest);
  return payload;
}

QString LinkPayloadToText(const QByteArray& payload, qint64 maxTextBytes) {
  if (payload.isEmpty())
    return QString();
  QByteArray copy = payload;
  QBuffer source(&copy);
  source.open(QIODevice::ReadOnly);
  QByteArray utf8;
  // The trailer's size refuses a member too large before any work, and otherwise saves the
  // output from growing piece by piece; deflate cannot expand more than about 1032 times, so
  // a lying trailer reserves no more than the payload allows.
  if (payload.size() >= 18) {
    const quint32 claimed = qFromLittleEndian<quint32>(payload.constData() + payload.size() - 4);
    if (qint64(claimed) > maxTextBytes)
      throw EZDecompressionError(LoadStr(str::links::TextTooLarge).arg(maxTextBytes));
    utf8.reserve(qsizetype(std::min<qint64>({qint64(claimed), maxTextBytes, qint64(payload.size()) * 1032})));
  }
  QBuffer dest(&utf8);
  dest.open(QIODevice::WriteOnly);
  GzipDecompressStream(source, dest, maxTextBytes);
  return QString::fromUtf8(utf8);
}

QByteArray LinkFrame(const QByteArray& payload) {
  QByteArray frame(4, Qt::Uninitialized);
  qToBigEndian<quint32>(quint32(payload.size()), frame.data());
  frame += payload;
  return frame;
}

quint32 LinkFrameCount(const char* header) {
  return qFromBigEndian<quint32>(header);
}
