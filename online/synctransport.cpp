#include "online/synctransport.h"

#include "foundation/inifile.h"
#include "online/httppost.h"

#include <QStringDecoder>
#include <QUrl>
#include <atomic>
#include <mutex>

const QString SyncPath = QStringLiteral("/synchronize.aspx");

namespace {
std::mutex EndpointLock;
QString TheSyncServer;
QString TheWebAddress;

THttpSyncTransport& HttpTransport() {
  static THttpSyncTransport transport;
  return transport;
}
std::atomic<ISyncTransport*> TheTransport{nullptr};

int32_t CodeOf(const THttpPostResult& result) {
  switch (result.Error) {
    case THttpPostError::None:
      break;
    case THttpPostError::Refused:
    case THttpPostError::Connect:
      return syncNoConnection;
    case THttpPostError::TimedOut:
      return syncTimedOut;
    case THttpPostError::Tls:
      return syncTlsFailed;
    case THttpPostError::TooLarge:
    case THttpPostError::Transfer:
      return syncBrokenReply;
  }
  if (result.Status != 200)
    return syncHttpStatusBase + result.Status;
  return result.Body.isEmpty() ? syncBrokenReply : 0;
}
}  // namespace

TSyncReply THttpSyncTransport::Send(const QString& server, const QString& path, const QString& proxy,
                                    int32_t proxyPort, int32_t timeoutMs, const QString& request) {
  THttpPostRequest post;
  post.Url = server + path;
  post.ContentType = "text/xml; charset=utf-8";
  post.Body = request.toUtf8();
  post.AcceptCompressed = true;
  post.TotalTimeoutMs = timeoutMs > 0 ? timeoutMs : 0;
  post.Proxy = proxy;
  post.ProxyPort = proxyPort > 0 ? proxyPort : 0;
  post.MaxReplyBytes = SyncMaxReplyBytes;
  const THttpPostResult result = HttpPost(post);
  TSyncReply reply;
  reply.Code = CodeOf(result);
  if (reply.Code != 0)
    return reply;
  // The platform writes UTF-8; bytes that are none are a reply damaged on the way, and
  // replacing them would hand names with holes in them to the tournament.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  reply.Reply = decoder.decode(result.Body);
  if (decoder.hasError()) {
    reply.Code = syncBrokenReply;
    reply.Reply.clear();
  }
  return reply;
}

ISyncTransport& DefaultSyncTransport() {
  ISyncTransport* transport = TheTransport.load();
  return transport ? *transport : HttpTransport();
}

void SetDefaultSyncTransport(ISyncTransport* transport) {
  TheTransport.store(transport);
}

QString SyncServer() {
  std::lock_guard lock(EndpointLock);
  return TheSyncServer;
}

void SetSyncServer(const QString& server) {
  std::lock_guard lock(EndpointLock);
  TheSyncServer = server;
}

QString PlatformWebAddress() {
  std::lock_guard lock(EndpointLock);
  return TheWebAddress;
}

QString HelpDeskAddress() {
  const QString host = QUrl(PlatformWebAddress()).host();
  return host.isEmpty() ? QStringLiteral("the help desk") : QStringLiteral("support@") + host;
}

void SetPlatformWebAddress(const QString& address) {
  std::lock_guard lock(EndpointLock);
  TheWebAddress = address;
}

void LoadSyncEndpoint(const QString& iniFileName) {
  // Read like the program's other switches of this file: names compare without case.
  const TIniFile ini(iniFileName);
  const QString server =
      ini.ReadString(QStringLiteral("KORVEL"), QStringLiteral("SyncServer"), QString()).trimmed();
  const QString web =
      ini.ReadString(QStringLiteral("KORVEL"), QStringLiteral("WebAddress"), QString()).trimmed();
  if (!server.isEmpty())
    SetSyncServer(server);
  if (!web.isEmpty())
    SetPlatformWebAddress(web);
}
