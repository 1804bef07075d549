#pragma once

#include <QString>
#include <cstdint>

// The one call that carries a synchronisation request to the online platform and brings its
// reply back. Code 0 means the reply text holds the platform's document; any other code is
// the transport's own and the reply is empty.
struct TSyncReply {
  int32_t Code = 0;
  QString Reply;
};

// Codes of the transport (beside 0).
enum : int32_t {
  syncNoConnection = 100,  // no connection, or an address we do not post to
  syncTimedOut = 101,
  syncBrokenReply = 102,  // a broken, empty, oversized, non-UTF-8 or non-XML reply
  syncTlsFailed = 103,
  syncHttpStatusBase = 1000,  // 1000 + any HTTP status other than 200
};

class ISyncTransport {
 public:
  virtual ~ISyncTransport() = default;
  // Blocking, on the caller's thread; implementations allow several threads at once. A
  // negative proxy port, like 0, leaves the port to the proxy address.
  virtual TSyncReply Send(const QString& server, const QString& path, const QString& proxy, int32_t proxyPort,
                          int32_t timeoutMs, const QString& request) = 0;
};

// The platform's binding: the request as UTF-8 text/xml in one HTTP POST to server + path.
// Nothing is logged: requests carry passwords.
class THttpSyncTransport final : public ISyncTransport {
 public:
  TSyncReply Send(const QString& server, const QString& path, const QString& proxy, int32_t proxyPort,
                  int32_t timeoutMs, const QString& request) override;
};

// Largest reply accepted (after inflating).
constexpr qint64 SyncMaxReplyBytes = qint64(64) * 1024 * 1024;

// The program-wide transport every request uses unless it is given its own; the HTTP one
// until tests or the application install another. Null restores the HTTP one.
ISyncTransport& DefaultSyncTransport();
void SetDefaultSyncTransport(ISyncTransport* transport);

// Where the platform lives. Both addresses come from the configuration ("jx.ini", section
// KORVEL, values SyncServer and WebAddress) at start-up; no address is built in, so a
// program without one reports that no connection can be made.
QString SyncServer();
void SetSyncServer(const QString& server);
extern const QString SyncPath;  // "/synchronize.aspx"
QString PlatformWebAddress();
void SetPlatformWebAddress(const QString& address);
// The platform's help desk, named after the platform's own address when one is configured.
QString HelpDeskAddress();
// Reads both from the ini file's section KORVEL; absent values leave them as they are.
void LoadSyncEndpoint(const QString& iniFileName);
