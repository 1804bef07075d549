#include "scriptedservice.h"

TScriptedFederationService::TScriptedFederationService()
    : FServer([this](const TLoopbackRequest& request) { return Answer(request); }),
      FSaved(FederationServiceSettings()) {
  SetFederationServiceSettings(TestSettings(QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port())));
}

TScriptedFederationService::~TScriptedFederationService() {
  SetFederationServiceSettings(FSaved);
}

TFederationServiceSettings TScriptedFederationService::TestSettings(const QString& host) {
  TFederationServiceSettings settings;
  settings.Host = host;
  settings.Authority = QStringLiteral("ws.federation.test");
  settings.SerializationAuthority = QStringLiteral("http://serialization.test");
  settings.WebSites = {QStringLiteral("www.federation.test"), QStringLiteral("live.federation.test")};
  return settings;
}

void TScriptedFederationService::Script(const QString& operation, const TLoopbackReply& reply) {
  std::lock_guard lock(FLock);
  FReplies.insert(operation, reply);
}

QByteArray TScriptedFederationService::Envelope(const QString& inner) {
  const TSoapNamespaces ns = SoapNamespaces(TestSettings(QString()));
  auto uri = [&](TSoapNamespace n) { return ns[static_cast<size_t>(n)]; };
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:s=\"%1\" xmlns:m=\"%2\" "
             "xmlns:x=\"%3\" xmlns:f=\"%4\" xmlns:a=\"%5\" xmlns:z=\"%6\"><e:Body>%7</e:Body></e:Envelope>")
      .arg(uri(TSoapNamespace::Service), uri(TSoapNamespace::Management), uri(TSoapNamespace::Exchange),
           uri(TSoapNamespace::Fault), uri(TSoapNamespace::Arrays), uri(TSoapNamespace::Serialization), inner)
      .toUtf8();
}

QByteArray TScriptedFederationService::Response(const QString& operation, const QString& inner) {
  return Envelope(QStringLiteral("<s:%1Response>%2</s:%1Response>").arg(operation, inner));
}

TLoopbackReply TScriptedFederationService::Xml(const QByteArray& body) {
  return TLoopbackReply::Ok("text/xml; charset=utf-8", body);
}

TLoopbackReply TScriptedFederationService::Answer(const TLoopbackRequest& request) {
  QByteArray action = request.Header("SOAPAction");
  if (action.startsWith('"') && action.endsWith('"') && action.size() >= 2)
    action = action.mid(1, action.size() - 2);
  std::lock_guard lock(FLock);
  if (action.startsWith("urn:")) {
    const auto it = FReplies.constFind(QString::fromUtf8(action.mid(4)));
    if (it != FReplies.constEnd())
      return *it;
  }
  return TLoopbackReply::WithStatus(404, "Not Found", "text/html",
                                    "<html><body>No such action</body></html>");
}
