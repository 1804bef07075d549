#include "links/linktarget.h"

#include "links/linkclient.h"

QString TLinkTarget::ServerName() const {
  std::lock_guard lock(FMutex);
  return FServerName;
}

void TLinkTarget::SetServerName(const QString& value) {
  std::lock_guard lock(FMutex);
  FServerName = value;
}

void TLinkTarget::Aim(TLinkClient& client, int32_t connectTimeOut, int32_t readTimeOut) const {
  client.SetServerName(ServerName());
  client.SetServerPort(quint16(FServerPort.load()));
  client.SetConnectTimeOut(connectTimeOut);
  client.SetTimeOut(readTimeOut);
}
