#pragma once

#include "federation/federationservicesettings.h"
#include "tests/support/loopbackhttpserver.h"

#include <QHash>
#include <QString>
#include <mutex>

// The federation service as the tests script it: a loopback server that answers by SOAPAction
// with the reply set for that operation (a 404 for any other), and the service settings
// pointed at it for the life of the fixture.
class TScriptedFederationService {
 public:
  TScriptedFederationService();
  ~TScriptedFederationService();

  // The reply to every call of the operation from now on.
  void Script(const QString& operation, const TLoopbackReply& reply);
  // A reply envelope whose body holds `<operation>Response` with the given inner XML, which
  // may use the prefixes s (service), m (management), x (exchange), f (faults), a (arrays),
  // z (serialization) and i (schema instance).
  static QByteArray Envelope(const QString& inner);
  static QByteArray Response(const QString& operation, const QString& inner);
  static TLoopbackReply Xml(const QByteArray& body);

  TLoopbackHttpServer& Server() { return FServer; }
  std::vector<TLoopbackRequest> Requests() const { return FServer.Requests(); }

  static TFederationServiceSettings TestSettings(const QString& host);

 private:
  TLoopbackReply Answer(const TLoopbackRequest& request);

  mutable std::mutex FLock;
  QHash<QString, TLoopbackReply> FReplies;
  TLoopbackHttpServer FServer;
  TFederationServiceSettings FSaved;
};
