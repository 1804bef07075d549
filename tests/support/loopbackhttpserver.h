#pragma once

#include "tests/support/serverthread.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for the tests of our web-service clients (the
// federation's SOAP service, the platform's synchronisation requests). It runs on a thread of
// its own, so the client under test may block; it answers every request through the test's
// handler and records what it received, so tests assert on the exact bytes sent.
//
// One connection at a time, one request per connection; every reply closes its connection.
// Besides well-formed answers, a handler can send raw bytes, close without answering, or stall
// until the client gives up, to test the client's failures without sleeping.

struct TLoopbackRequest {
  QByteArray Method;                             // "POST"
  QByteArray Target;                             // "/path?query"
  QList<QPair<QByteArray, QByteArray>> Headers;  // as sent, in order
  QByteArray Body;

  // The first value of the header, the name compared without regard to case; empty when absent.
  QByteArray Header(const QByteArray& name) const;
};

struct TLoopbackReply {
  enum class TAction { Answer, Raw, Close, Stall };

  TAction Action = TAction::Answer;
  int Status = 200;
  QByteArray Reason = "OK";
  QList<QPair<QByteArray, QByteArray>> Headers;  // Content-Length and Connection are added
  QByteArray Body;                               // with Raw, the bytes sent as they stand instead of a reply

  static TLoopbackReply Ok(const QByteArray& contentType, const QByteArray& body);
  static TLoopbackReply WithStatus(int status, const QByteArray& reason, const QByteArray& contentType,
                                   const QByteArray& body);
  static TLoopbackReply RawBytes(const QByteArray& bytes);
  static TLoopbackReply CloseAtOnce();
  static TLoopbackReply StallUntilClientLeaves();

  // The body compressed, with the matching Content-Encoding: gzip (RFC 1952) or deflate (the
  // zlib stream of RFC 1950, as HTTP names it).
  TLoopbackReply& Gzip();
  TLoopbackReply& Deflate();
};

class TLoopbackHttpServer {
 public:
  using THandler = std::function<TLoopbackReply(const TLoopbackRequest&)>;

  explicit TLoopbackHttpServer(THandler handler);
  ~TLoopbackHttpServer();  // stops the server; a stalled reply is given up
  TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
  TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

  quint16 Port() const { return FPort; }
  QString Url(const QString& path = QStringLiteral("/")) const;  // "http://127.0.0.1:<port><path>"
  std::vector<TLoopbackRequest> Requests() const;

  // A port on 127.0.0.1 where nobody listens (taken and released at once).
  static quint16 UnusedPort();

 private:
  void Run(const std::function<void()>& ready);
  void Serve(class QTcpSocket& socket);

  THandler FHandler;
  quint16 FPort = 0;
  std::atomic<bool> FStop{false};
  mutable std::mutex FLock;
  std::vector<TLoopbackRequest> FRequests;
  TServerThread FThread;  // last: it ends before the state it serves
};
