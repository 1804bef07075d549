#include "links/linkframe.h"

#include "links/linkpayload.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>

namespace {
// The longest single wait while a stop flag is watched.
constexpr int FrameStopSlice = 50;

enum class TWait { Ready, Closed, TimedOut, Stopped };

// Waits until more bytes can be read or the deadline passes.
TWait WaitReadable(QAbstractSocket& socket, const QDeadlineTimer& deadline, const std::atomic<bool>* stop) {
  for (;;) {
    if (stop && stop->load())
      return TWait::Stopped;
    if (socket.state() != QAbstractSocket::ConnectedState)
      return TWait::Closed;
    const qint64 left = deadline.remainingTime();
    if (left <= 0)
      return TWait::TimedOut;
    const int slice = stop ? int(std::min<qint64>(left, FrameStopSlice)) : int(left);
    if (socket.waitForReadyRead(slice))
      return TWait::Ready;
    if (socket.error() != QAbstractSocket::SocketTimeoutError)
      return socket.bytesAvailable() > 0 ? TWait::Ready : TWait::Closed;
  }
}

TLinkFrameRead Failure(TWait wait) {
  switch (wait) {
    case TWait::Stopped:
      return TLinkFrameRead::Stopped;
    case TWait::TimedOut:
      return TLinkFrameRead::TimedOut;
    default:
      return TLinkFrameRead::Closed;
  }
}
}  // namespace

TLinkFrameRead ReadLinkFrame(QAbstractSocket& socket, const TLinkFrameTimes& times, QByteArray& payload,
                             const std::atomic<bool>* stop) {
  payload.clear();
  QDeadlineTimer deadline(times.FirstByte);
  while (socket.bytesAvailable() < 1) {
    const TWait w = WaitReadable(socket, deadline, stop);
    if (w != TWait::Ready)
      return Failure(w);
  }
  // The rest of the frame: one deadline for all of it, or a fresh one before every wait.
  deadline.setRemainingTime(times.Rest);
  auto fill = [&](qint64 want, QByteArray& into) {
    while (into.size() < want) {
      const QByteArray got = socket.read(want - into.size());
      into += got;
      if (into.size() >= want)
        break;
      if (!times.WholeFrame)
        deadline.setRemainingTime(times.Rest);
      const TWait w = WaitReadable(socket, deadline, stop);
      if (w != TWait::Ready && socket.bytesAvailable() == 0)
        return Failure(w);
    }
    return TLinkFrameRead::Ok;
  };
  QByteArray header;
  TLinkFrameRead result = fill(4, header);
  if (result != TLinkFrameRead::Ok)
    return result;
  const quint32 count = LinkFrameCount(header.constData());
  if (times.MaxPayload > 0 && qint64(count) > times.MaxPayload)
    return TLinkFrameRead::TooLarge;
  // No reserve: the buffer grows with what actually arrives, not with what the count claims.
  return fill(qint64(count), payload);
}

bool WriteLinkFrame(QAbstractSocket& socket, const QByteArray& payload, int timeOut,
                    const std::atomic<bool>* stop) {
  if (payload.size() > LinkMaxSendSize)
    return false;
  if (socket.write(LinkFrame(payload)) < 0)
    return false;
  QDeadlineTimer deadline(timeOut);
  while (socket.bytesToWrite() > 0) {
    if ((stop && stop->load()) || socket.state() != QAbstractSocket::ConnectedState)
      return false;
    const qint64 left = deadline.remainingTime();
    if (left <= 0)
      return false;
    const int slice = stop ? int(std::min<qint64>(left, FrameStopSlice)) : int(left);
    if (socket.waitForBytesWritten(slice))
      deadline.setRemainingTime(timeOut);  // progress: the time-out counts from here
    else if (socket.error() != QAbstractSocket::SocketTimeoutError)
      return false;
  }
  return true;
}
