#include "online/httppost.h"

#include "foundation/stringtable.h"

#include <curl/curl.h>
#include <QHostAddress>
#include <QIODevice>
#include <QUrl>
#include <memory>
#include <mutex>

namespace str::http {
inline constexpr TStringEntry NotWebAddress{0, "\"%1\" is not a web address this program can send to."};
inline constexpr TStringEntry PlainHttp{
    0,
    "The address \"%1\" must start with https://: unencrypted connections are only made to this computer."};
inline constexpr TStringEntry NoConnection{0, "No connection can be made with %1: %2"};
inline constexpr TStringEntry TimedOut{0, "%1 did not answer in time: %2"};
inline constexpr TStringEntry TlsFailed{0, "The secure connection with %1 failed: %2"};
inline constexpr TStringEntry TooLarge{0, "The reply of %1 is larger than %2 MB and was not accepted."};
inline constexpr TStringEntry Failed{0, "The exchange with %1 failed: %2"};
}  // namespace str::http

namespace {
// The library's global set-up is not thread-safe on every build; do it once, before any post.
void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TTransfer {
  QByteArray Body;
  QIODevice* Sink = nullptr;  // the GET's target; none: Body
  qint64 Received = 0;
  qint64 MaxBytes = 0;
  bool TooLarge = false;
  QByteArray Reason;
  QByteArray ContentType;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<TTransfer*>(user);
  const size_t n = size * count;
  if (transfer->Received + static_cast<qint64>(n) > transfer->MaxBytes) {
    transfer->TooLarge = true;
    return 0;  // anything but n stops the transfer
  }
  transfer->Received += static_cast<qint64>(n);
  if (!transfer->Sink) {
    transfer->Body.append(data, static_cast<qsizetype>(n));
    return n;
  }
  return transfer->Sink->write(data, static_cast<qint64>(n)) == static_cast<qint64>(n) ? n : 0;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<TTransfer*>(user);
  const size_t n = size * count;
  const QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
  if (line.startsWith("HTTP/")) {
    // Every response starts over (an interim 100 Continue comes first): the last one counts.
    const QList<QByteArray> parts = line.split(' ');
    transfer->Reason = parts.size() > 2 ? line.mid(parts[0].size() + parts[1].size() + 2) : QByteArray();
    transfer->ContentType.clear();
  } else if (line.toLower().startsWith("content-type:")) {
    transfer->ContentType = line.mid(13).trimmed();
  }
  return n;
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

THttpPostError ErrorKind(CURLcode code, bool tooLarge) {
  switch (code) {
    case CURLE_OK:
      return THttpPostError::None;
    case CURLE_URL_MALFORMAT:
      return THttpPostError::Refused;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return THttpPostError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return THttpPostError::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return THttpPostError::Tls;
    case CURLE_WRITE_ERROR:
      return tooLarge ? THttpPostError::TooLarge : THttpPostError::Transfer;
    default:
      return THttpPostError::Transfer;
  }
}

QString ErrorText(THttpPostError kind, const QString& host, const QString& detail, qint64 maxBytes) {
  switch (kind) {
    case THttpPostError::None:
      return {};
    case THttpPostError::Refused:
      return LoadStr(str::http::NotWebAddress).arg(host);
    case THttpPostError::Connect:
      return LoadStr(str::http::NoConnection).arg(host, detail);
    case THttpPostError::TimedOut:
      return LoadStr(str::http::TimedOut).arg(host, detail);
    case THttpPostError::Tls:
      return LoadStr(str::http::TlsFailed).arg(host, detail);
    case THttpPostError::TooLarge:
      return LoadStr(str::http::TooLarge).arg(host).arg(maxBytes / (1024 * 1024));
    case THttpPostError::Transfer:
      break;
  }
  return LoadStr(str::http::Failed).arg(host, detail);
}

// Refuses what we never post to before a connection is made.
bool CheckAddress(const QUrl& url, const QString& text, THttpPostResult& result) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http")) {
    result.Error = THttpPostError::Refused;
    result.ErrorText = LoadStr(str::http::NotWebAddress).arg(text);
    return false;
  }
  if (scheme == u"http" && !IsLoopbackHost(url.host())) {
    result.Error = THttpPostError::Refused;
    result.ErrorText = LoadStr(str::http::PlainHttp).arg(text);
    return false;
  }
  return true;
}
// A handle for an address we may speak to; none, with the result telling why, otherwise.
std::unique_ptr<CURL, TCurlDeleter> OpenTransfer(const QUrl& url, const QString& text, THttpPostResult& result) {
  if (!CheckAddress(url, text, result))
    return nullptr;
  InitialiseOnce();
  std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.Error = THttpPostError::Transfer;
    result.ErrorText = ErrorText(result.Error, url.host(), QStringLiteral("no transfer handle"), 0);
  }
  return curl;
}

struct TTimeouts {
  int ConnectMs = 0, StallMs = 0, TotalMs = 0;
};

// What the post and the get share: the address, verified TLS, time-outs, proxy and the
// callbacks that collect the reply.
// The library copies the texts it is given (the address, the proxy).
void SetCommonOptions(CURL* h, char* errorBuffer, const QUrl& address, const TTimeouts& timeouts,
                      const QString& proxyHost, int proxyPort, TTransfer& transfer) {
  const QByteArray url = address.toEncoded();
  const QByteArray proxy = proxyHost.toUtf8();
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in worker threads
  if (timeouts.ConnectMs > 0)
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.ConnectMs));
  if (timeouts.StallMs > 0) {
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>((timeouts.StallMs + 999) / 1000));
  }
  if (timeouts.TotalMs > 0)
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.TotalMs));
  if (!proxy.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_PROXY, proxy.constData());
    if (proxyPort > 0)
      curl_easy_setopt(h, CURLOPT_PROXYPORT, static_cast<long>(proxyPort));
  }
  // A proxy from the environment must not catch the exchanges with this computer.
  curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
}

void Perform(CURL* h, const QUrl& url, const char* errorBuffer, TTransfer& transfer, qint64 maxBytes,
             THttpPostResult& result) {
  const CURLcode code = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  result.Status = static_cast<int>(status);
  result.Reason = transfer.Reason;
  result.ContentType = transfer.ContentType;
  result.CurlCode = static_cast<int>(code);
  result.Error = ErrorKind(code, transfer.TooLarge);
  if (result.Error != THttpPostError::None) {
    const QString detail = errorBuffer[0] ? QString::fromUtf8(errorBuffer).trimmed()
                                          : QString::fromUtf8(curl_easy_strerror(code));
    result.ErrorText = ErrorText(result.Error, url.host(), detail, maxBytes);
    return;
  }
  result.Body = std::move(transfer.Body);
}

struct TProgressHook {
  const std::function<bool(qint64, qint64)>* Progress = nullptr;
};

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* hook = static_cast<TProgressHook*>(user);
  return (*hook->Progress)(static_cast<qint64>(total), static_cast<qint64>(now)) ? 0 : 1;
}
}  // namespace

bool IsLoopbackHost(const QString& host) {
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

THttpPostResult HttpPost(const THttpPostRequest& request) {
  THttpPostResult result;
  const QUrl url(request.Url, QUrl::StrictMode);
  std::unique_ptr<CURL, TCurlDeleter> curl = OpenTransfer(url, request.Url, result);
  if (!curl)
    return result;
  CURL* h = curl.get();

  // curl_slist_append copies its text; a null return means no memory and is checked once below.
  curl_slist* raw = nullptr;
  const QByteArray contentType = "Content-Type: " + request.ContentType;
  raw = curl_slist_append(raw, contentType.constData());
  for (const QByteArray& header : request.Headers)
    if (raw)
      raw = curl_slist_append(raw, header.constData());
  // No "Expect: 100-continue": it costs a round trip (or a second's wait) on every larger request.
  if (raw)
    raw = curl_slist_append(raw, "Expect:");
  std::unique_ptr<curl_slist, TListDeleter> headers(raw);
  if (!headers) {
    result.Error = THttpPostError::Transfer;
    result.ErrorText = ErrorText(result.Error, url.host(), QStringLiteral("out of memory"), 0);
    return result;
  }

  TTransfer transfer;
  transfer.MaxBytes = request.MaxReplyBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  SetCommonOptions(h, errorBuffer, url, {request.ConnectTimeoutMs, request.StallTimeoutMs, request.TotalTimeoutMs},
                   request.Proxy, request.ProxyPort, transfer);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.Body.constData());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (request.AcceptCompressed)
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  Perform(h, url, errorBuffer, transfer, request.MaxReplyBytes, result);
  return result;
}

THttpPostResult HttpGet(const THttpGetRequest& request, QIODevice& target) {
  THttpPostResult result;
  const QUrl url(request.Url, QUrl::StrictMode);
  std::unique_ptr<CURL, TCurlDeleter> curl = OpenTransfer(url, request.Url, result);
  if (!curl)
    return result;
  CURL* h = curl.get();
  TTransfer transfer;
  transfer.Sink = &target;
  transfer.MaxBytes = request.MaxBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  SetCommonOptions(h, errorBuffer, url, {request.ConnectTimeoutMs, request.StallTimeoutMs, request.TotalTimeoutMs},
                   request.Proxy, request.ProxyPort, transfer);
  // A redirect may lead to another host, never to plain http.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  TProgressHook hook{&request.Progress};
  if (request.Progress) {
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &hook);
  }
  Perform(h, url, errorBuffer, transfer, request.MaxBytes, result);
  return result;
}
