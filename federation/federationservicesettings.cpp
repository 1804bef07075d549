#include "federation/federationservicesettings.h"

#include "foundation/inifile.h"

namespace {
TFederationServiceSettings& Settings() {
  static TFederationServiceSettings settings;
  return settings;
}
}  // namespace

const TFederationServiceSettings& FederationServiceSettings() {
  return Settings();
}

void SetFederationServiceSettings(const TFederationServiceSettings& settings) {
  Settings() = settings;
}

void LoadFederationServiceSettings(const QString& iniFileName) {
  const TIniFile ini(iniFileName);
  const QString section = QStringLiteral("QOR");
  TFederationServiceSettings settings = FederationServiceSettings();
  const QString host = ini.ReadString(section, QStringLiteral("ServiceHost"), QString()).trimmed();
  const QString authority = ini.ReadString(section, QStringLiteral("ServiceAuthority"), QString()).trimmed();
  const QString sites = ini.ReadString(section, QStringLiteral("WebSites"), QString());
  if (!host.isEmpty())
    settings.Host = host;
  if (!authority.isEmpty())
    settings.Authority = authority;
  if (!sites.trimmed().isEmpty()) {
    settings.WebSites.clear();
    for (const QString& site : sites.split(u';', Qt::SkipEmptyParts))
      if (!site.trimmed().isEmpty())
        settings.WebSites << site.trimmed();
  }
  SetFederationServiceSettings(settings);
}

QString FederationServiceEndpoint(const TFederationServiceSettings& settings) {
  QString host = settings.Host;
  while (host.endsWith(u'/'))
    host.chop(1);
  return host + QLatin1String(FederationServicePath);
}

TSoapNamespaces SoapNamespaces(const TFederationServiceSettings& settings) {
  const QString& a = settings.Authority;
  const QString& s = settings.SerializationAuthority;
  TSoapNamespaces uris;
  uris[static_cast<size_t>(TSoapNamespace::Service)] =
      a + QStringLiteral("/tournamentmanagementgateway/servicecontracts");
  uris[static_cast<size_t>(TSoapNamespace::Management)] =
      a + QStringLiteral("/tournamentmanagement/datacontracts");
  uris[static_cast<size_t>(TSoapNamespace::Exchange)] =
      a + QStringLiteral("/tennisdataexchangestandards/datacontract/2012/01/01");
  uris[static_cast<size_t>(TSoapNamespace::Fault)] =
      a + QStringLiteral("/enterpriseservices/faultcontracts/2009/01/01");
  uris[static_cast<size_t>(TSoapNamespace::Arrays)] = s + QStringLiteral("/2003/10/Serialization/Arrays");
  uris[static_cast<size_t>(TSoapNamespace::Serialization)] = s + QStringLiteral("/2003/10/Serialization/");
  return uris;
}

const char* SoapNamespacePrefix(TSoapNamespace ns) {
  switch (ns) {
    case TSoapNamespace::Service:
      return "s";
    case TSoapNamespace::Management:
      return "m";
    case TSoapNamespace::Exchange:
      return "x";
    case TSoapNamespace::Fault:
      return "f";
    case TSoapNamespace::Arrays:
      return "a";
    case TSoapNamespace::Serialization:
      return "z";
  }
  return "s";
}
