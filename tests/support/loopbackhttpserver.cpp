#include "tests/support/loopbackhttpserver.h"

#include "foundation/gzipstream.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
constexpr int PollMs = 20;
constexpr int RequestTimeoutMs = 10000;  // a client that sends no complete request in time is dropped

QByteArray Compressed(const QByteArray& body, bool gzip) {
  QByteArray in = body;
  QBuffer source(&in);
  source.open(QIODevice::ReadOnly);
  QByteArray out;
  QBuffer dest(&out);
  dest.open(QIODevice::WriteOnly);
  if (gzip)
    GzipCompressStream(source, dest);
  else
    ZlibCompressStream(source, dest, 2);
  return out;
}

QByteArray Serialised(const TLoopbackReply& reply) {
  QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
  for (const auto& [name, value] : reply.Headers)
    bytes += name + ": " + value + "\r\n";
  bytes += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
  bytes += "Connection: close\r\n\r\n";
  bytes += reply.Body;
  return bytes;
}
}  // namespace

QByteArray TLoopbackRequest::Header(const QByteArray& name) const {
  for (const auto& [key, value] : Headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0)
      return value;
  return {};
}

TLoopbackReply TLoopbackReply::Ok(const QByteArray& contentType, const QByteArray& body) {
  return WithStatus(200, "OK", contentType, body);
}

TLoopbackReply TLoopbackReply::WithStatus(int status, const QByteArray& reason, const QByteArray& contentType,
                                          const QByteArray& body) {
  TLoopbackReply reply;
  reply.Status = status;
  reply.Reason = reason;
  if (!contentType.isEmpty())
    reply.Headers.append({"Content-Type", contentType});
  reply.Body = body;
  return reply;
}

TLoopbackReply TLoopbackReply::RawBytes(const QByteArray& bytes) {
  TLoopbackReply reply;
  reply.Action = TAction::Raw;
  reply.Body = bytes;
  return reply;
}

TLoopbackReply TLoopbackReply::CloseAtOnce() {
  TLoopbackReply reply;
  reply.Action = TAction::Close;
  return reply;
}

TLoopbackReply TLoopbackReply::StallUntilClientLeaves() {
  TLoopbackReply reply;
  reply.Action = TAction::Stall;
  return reply;
}

TLoopbackReply& TLoopbackReply::Gzip() {
  Body = Compressed(Body, true);
  Headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
  return *this;
}

TLoopbackReply& TLoopbackReply::Deflate() {
  Body = Compressed(Body, false);
  Headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
  return *this;
}

TLoopbackHttpServer::TLoopbackHttpServer(THandler handler) : FHandler(std::move(handler)) {
  FThread.Start([this](const std::function<void()>& ready) { Run(ready); });
}

TLoopbackHttpServer::~TLoopbackHttpServer() {
  FStop = true;
  FThread.Wait();
}

QString TLoopbackHttpServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(path);
}

std::vector<TLoopbackRequest> TLoopbackHttpServer::Requests() const {
  std::lock_guard lock(FLock);
  return FRequests;
}

quint16 TLoopbackHttpServer::UnusedPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return port;
}

void TLoopbackHttpServer::Run(const std::function<void()>& ready) {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  FPort = server.serverPort();
  ready();
  while (!FStop) {
    if (!server.waitForNewConnection(PollMs))
      continue;
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      Serve(*socket);
      delete socket;
    }
  }
}

void TLoopbackHttpServer::Serve(QTcpSocket& socket) {
  QElapsedTimer clock;
  clock.start();
  QByteArray data;
  qsizetype headerEnd = -1;
  qsizetype length = 0;
  TLoopbackRequest request;
  // Read the head, then as many body bytes as Content-Length names.
  while (!FStop && clock.elapsed() < RequestTimeoutMs) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(PollMs)) {
      if (socket.state() != QAbstractSocket::ConnectedState)
        return;
      continue;
    }
    data += socket.readAll();
    if (headerEnd < 0) {
      headerEnd = data.indexOf("\r\n\r\n");
      if (headerEnd < 0)
        continue;
      const QList<QByteArray> lines = data.left(headerEnd).split('\n');
      const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
      request.Method = first.value(0);
      request.Target = first.value(1);
      for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
          request.Headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
      }
      length = request.Header("Content-Length").toLongLong();
    }
    if (data.size() - (headerEnd + 4) >= length)
      break;
  }
  if (headerEnd < 0 || data.size() - (headerEnd + 4) < length)
    return;
  request.Body = data.mid(headerEnd + 4, length);
  {
    std::lock_guard lock(FLock);
    FRequests.push_back(request);
  }

  const TLoopbackReply reply = FHandler(request);
  switch (reply.Action) {
    case TLoopbackReply::TAction::Answer:
      socket.write(Serialised(reply));
      break;
    case TLoopbackReply::TAction::Raw:
      socket.write(reply.Body);
      break;
    case TLoopbackReply::TAction::Close:
      socket.abort();
      return;
    case TLoopbackReply::TAction::Stall:
      while (!FStop && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(PollMs);
        socket.readAll();
      }
      socket.abort();
      return;
  }
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(RequestTimeoutMs)) {
  }
  socket.disconnectFromHost();
  if (socket.state() != QAbstractSocket::UnconnectedState)
    socket.waitForDisconnected(RequestTimeoutMs);
}
