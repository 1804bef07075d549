#include "links/localaddresses.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {
const QString Loopback = QStringLiteral("127.0.0.1");
}  // namespace

QStringList LocalIPv4Addresses() {
  QStringList result;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
      result << address.toString();
  return result;
}

QString ChooseLocalIP(const QStringList& addresses, const QString& serverName) {
  if (addresses.size() == 1)
    return addresses.first();
  const qsizetype dot = serverName.lastIndexOf(u'.');
  if (dot >= 0) {
    const QString prefix = serverName.left(dot + 1);
    for (const QString& address : addresses)
      if (address.startsWith(prefix))
        return address;
  }
  return addresses.isEmpty() ? Loopback : addresses.last();
}

QString GetMCLocalIP(const QStringList& addresses) {
  return addresses.isEmpty() ? Loopback : addresses.first();
}
