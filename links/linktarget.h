#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

class TLinkClient;

// Where a link's client sends its requests: the host and port, which the thread that sends
// reads while the main thread may change them.
class TLinkTarget {
 public:
  explicit TLinkTarget(int32_t serverPort) : FServerPort(serverPort) {}

  QString ServerName() const;
  void SetServerName(const QString& value);
  int32_t ServerPort() const { return FServerPort.load(); }
  void SetServerPort(int32_t value) { FServerPort = value; }

 protected:
  // Points a client at the target with the time-outs given, for one exchange.
  void Aim(TLinkClient& client, int32_t connectTimeOut, int32_t readTimeOut) const;

 private:
  mutable std::mutex FMutex;
  QString FServerName;
  std::atomic<int32_t> FServerPort;
};
