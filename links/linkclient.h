#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdint>

class TLinkXml;

// The client side of every live link: one request over a new TCP connection to ServerName and
// ServerPort, the reply read back, the connection closed whatever happened. Runs on the calling
// thread and blocks it for at most the connect time-out plus the read time-out per read.
class TLinkClient {
 public:
  const QString& ServerName() const { return FServerName; }
  void SetServerName(const QString& value) { FServerName = value; }
  quint16 ServerPort() const { return FServerPort; }
  void SetServerPort(quint16 value) { FServerPort = value; }
  int ConnectTimeOut() const { return FConnectTimeOut; }
  void SetConnectTimeOut(int value) { FConnectTimeOut = value; }
  int TimeOut() const { return FTimeOut; }  // per read of the reply
  void SetTimeOut(int value) { FTimeOut = value; }

  // Sends the request text and gives the reply text. False, with an empty reply, when anything
  // failed: no connection, a time-out, the peer closing early, a count above the limit, a reply
  // that does not unpack.
  bool Exchange(const QString& request, QString& reply);
  // Milliseconds of the last exchange, connect to close; written by whichever thread ran it.
  quint32 Duration() const { return FDuration.load(); }

 private:
  QString FServerName;
  quint16 FServerPort = 0;
  int FConnectTimeOut = 2000;
  int FTimeOut = 10000;
  std::atomic<quint32> FDuration{0};
};

// Runs one exchange of request's text and parses the reply into reply, which is left empty
// (cleared) when the exchange failed or the text does not parse. Returns whether the exchange
// itself succeeded: an unparsable reply still counts as a delivered one.
bool SendLinkDocument(TLinkClient& client, const TLinkXml& request, TLinkXml& reply);
