#pragma once

#include <QString>
#include <QStringList>

// The computer's own IPv4 addresses in the order the network interfaces report them, loopback
// left out. Whoever announces an address takes the list as an argument, so tests inject one.
QStringList LocalIPv4Addresses();

// The address the court-controller link announces: the only address when there is one; else
// the first address sharing the server's dotted prefix (192.168.1.7 gives "192.168.1."); else
// the last one; "127.0.0.1" when the list is empty.
QString ChooseLocalIP(const QStringList& addresses, const QString& serverName);

// The address the match-control link announces: the first one, "127.0.0.1" when there is none.
QString GetMCLocalIP(const QStringList& addresses = LocalIPv4Addresses());
