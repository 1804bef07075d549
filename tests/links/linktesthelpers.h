#pragma once

#include "foundation/exceptions.h"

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

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>
#include <optional>
#include <thread>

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
