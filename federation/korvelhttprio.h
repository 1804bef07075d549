#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What came back from one post: the HTTP status, its reason phrase and the (inflated) body.
struct TSoapHttpReply {
  int Status = 0;
  QByteArray Reason;
  QByteArray Body;
};

// The HTTP transport under a federation service proxy: where requests go, how long a
// connection or a stalled transfer may take, and whether compressed replies are accepted.
// A plain one (as made when a proxy is obtained without transport) has no time-outs of its
// own and accepts no compression.
class THTTPRIO {
 public:
  virtual ~THTTPRIO() = default;

  QString URL;
  int ConnectTimeout = 0;  // ms; 0 leaves the HTTP library's default
  // ms that a send or a receive may stall; 0 never. The HTTP library has one stall limit for
  // both directions, so the longer of the two applies to either.
  int SendTimeout = 0;
  int ReceiveTimeout = 0;
  bool AcceptCompressed = false;                    // gzip and deflate, never brotli
  qint64 MaxReplySize = qint64(256) * 1024 * 1024;  // after inflating

  // Posts one envelope as "text/xml; charset=utf-8" with the quoted SOAPAction "urn:" and the
  // operation. Raises ESOAPHTTPException when no reply came (no connection, a time-out, a reply
  // too large, an address we do not post to); any status is handed back.
  virtual TSoapHttpReply Post(const QString& operation, const QByteArray& envelope);
};

// The program's transport: gzip and deflate replies accepted, ten minutes to connect and ten
// minutes for a send or receive that stalls.
class TKorvelHTTPRIO : public THTTPRIO {
 public:
  static constexpr int DefaultTimeout = 600000;
  TKorvelHTTPRIO();
};
