#pragma once

#include "foundation/exceptions.h"

#include <gtest/gtest.h>
#include <QString>
#include <functional>

// The message of the project error that f raised, or "(no error)".
inline QString ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}

#include "links/linkpayload.h"

#include <zlib.h>
#include <QAbstractSocket>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

// Waits until pred holds, at most timeOut ms, letting the main thread's posted calls run.
inline bool WaitFor(const std::function<bool()>& pred, int timeOut = 10000) {
  QDeadlineTimer deadline(timeOut);
  while (!pred()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A peer speaking raw bytes to a server, for what a well-behaved client never sends.
class TRawPeer {
 public:
  bool Connect(quint16 port, const QHostAddress& from = QHostAddress()) {
    if (!from.isNull() && !FSocket.bind(from, 0))
      return false;
    FSocket.connectToHost(QHostAddress::LocalHost, port);
    return FSocket.waitForConnected(5000);
  }
  bool Write(const QByteArray& bytes) {
    FSocket.write(bytes);
    while (FSocket.bytesToWrite() > 0)
      if (!FSocket.waitForBytesWritten(5000))
        return false;
    return true;
  }
  bool WriteBytewise(const QByteArray& bytes) {
    for (char c : bytes)
      if (!Write(QByteArray(1, c)))
        return false;
    return true;
  }
  bool SendText(const QString& text) { return Write(LinkFrame(LinkTextToPayload(text))); }
  // The next frame's text, or nothing when none came within timeOut ms.
  std::optional<QString> ReadReply(int timeOut = 5000) {
    QDeadlineTimer deadline(timeOut);
    auto need = [&](qint64 n) {
      while (FSocket.bytesAvailable() < n)
        if (deadline.hasExpired() ||
            !FSocket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
          return false;
      return true;
    };
    if (!need(4))
      return std::nullopt;
    const QByteArray head = FSocket.read(4);
    const quint32 count = LinkFrameCount(head.constData());
    if (!need(count))
      return std::nullopt;
    return LinkPayloadToText(FSocket.read(count));
  }
  // True when the server closed the connection within timeOut ms, having sent nothing.
  bool ClosedUnanswered(int timeOut = 5000) {
    QDeadlineTimer deadline(timeOut);
    while (FSocket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
      FSocket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    return FSocket.state() != QAbstractSocket::ConnectedState && FSocket.bytesAvailable() == 0;
  }
  QTcpSocket& Socket() { return FSocket; }

 private:
  QTcpSocket FSocket;
};

// A gzip member of n equal bytes, deflated at the fastest level to keep the test quick.
inline QByteArray GzipOfRepeated(char byte, qint64 n) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  const QByteArray chunk(1 << 20, byte);
  QByteArray out = QByteArray::fromHex("1f8b0800000000000000");
  std::vector<char> buffer(1 << 16);
  uLong crc = crc32(0, nullptr, 0);
  for (qint64 done = 0; done < n || z.avail_in > 0;) {
    const qint64 take = std::min<qint64>(chunk.size(), n - done);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(take));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
    z.avail_in = uInt(take);
    done += take;
    const int flush = done == n ? Z_FINISH : Z_NO_FLUSH;
    int rc;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer.data());
      z.avail_out = uInt(buffer.size());
      rc = deflate(&z, flush);
      out.append(buffer.data(), qsizetype(buffer.size() - z.avail_out));
    } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  }
  deflateEnd(&z);
  for (quint32 v : {quint32(crc), quint32(n)})
    for (int i = 0; i < 4; ++i)
      out.append(char(v >> (8 * i)));
  return out;
}
