#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class QIODevice;

// One HTTP POST over libcurl, for every web service the program talks to (the federation's
// SOAP service, the platform's synchronisation requests). Blocking, on the caller's thread;
// any number of threads may post at once, each with its own request.
//
// Safety is not the caller's choice: certificates and host names are always verified, only
// http and https are spoken, redirects are not followed, and plain http is refused unless the
// host is this machine (tests run their server on 127.0.0.1). Bodies are never logged: the
// requests carry passwords.

// Replies are inflated and held in memory; beyond this they are refused.
constexpr qint64 HttpDefaultMaxReplyBytes = qint64(256) * 1024 * 1024;

struct THttpPostRequest {
  QString Url;
  QByteArray ContentType;  // e.g. "text/xml; charset=utf-8"
  QByteArray Body;
  QList<QByteArray> Headers;      // further header lines, "Name: value"
  bool AcceptCompressed = false;  // announce gzip and deflate and inflate such replies
  int ConnectTimeoutMs = 0;       // 0: the library's default
  // A send or receive that moves no byte for this long fails. The library counts in whole
  // seconds, so any value is rounded up to the next second. 0: never.
  int StallTimeoutMs = 0;
  int TotalTimeoutMs = 0;  // the whole exchange; 0: no limit
  QString Proxy;           // empty: none
  int ProxyPort = 0;
  qint64 MaxReplyBytes = HttpDefaultMaxReplyBytes;  // after inflating
};

enum class THttpPostError {
  None,
  Refused,  // the address is not one we post to (no http(s), plain http to another machine)
  Connect,  // no connection: refused, unknown host, no route
  TimedOut,
  Tls,       // the certificate or the TLS handshake failed
  TooLarge,  // the reply passed MaxReplyBytes
  Transfer,  // anything else that broke the exchange
};

struct THttpPostResult {
  THttpPostError Error = THttpPostError::None;
  int CurlCode = 0;   // the library's code, 0 when it ran without error
  QString ErrorText;  // what went wrong, for the user; empty on success
  int Status = 0;     // the HTTP status, when a reply came
  QByteArray Reason;  // the status line's reason phrase, when the server sent one
  QByteArray ContentType;
  QByteArray Body;  // inflated

  bool Ok() const { return Error == THttpPostError::None; }
};

THttpPostResult HttpPost(const THttpPostRequest& request);

// One HTTP GET into a device, with the same safety as HttpPost; redirects are followed, to
// https addresses only (and at most five).
struct THttpGetRequest {
  QString Url;
  int ConnectTimeoutMs = 0;
  int StallTimeoutMs = 0;  // as for the post
  int TotalTimeoutMs = 0;
  QString Proxy;
  int ProxyPort = 0;
  qint64 MaxBytes = HttpDefaultMaxReplyBytes;
  // Told the announced size (0 while unknown) and the bytes so far as they arrive; false stops
  // the transfer, which then fails.
  std::function<bool(qint64 total, qint64 now)> Progress;
};

// The body goes to `target` from its current position; Body stays empty. A failure may leave
// part of the body written: the caller discards the target.
THttpPostResult HttpGet(const THttpGetRequest& request, QIODevice& target);

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(const QString& host);
