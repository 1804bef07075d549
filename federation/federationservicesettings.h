#pragma once

#include "federation/soapcontract.h"

#include <QString>
#include <QStringList>
#include <array>

// Where the federation's tournament-management service lives and how its namespaces are
// written. Set once at start-up, before any call; proxies copy what they need when they are
// made, so a call on a worker thread never reads these again.
struct TFederationServiceSettings {
  QString Host;       // scheme and host of the service, no path: "https://…"
  QString Authority;  // host-name authority at the head of the four federation namespaces, no scheme
  // Scheme and authority of the data-contract serialiser's namespaces (the integer arrays and the
  // guid type), without trailing slash. Those namespaces are the serialiser's own and the same for
  // every service built with it, so the default holds everywhere.
  QString SerializationAuthority = QStringLiteral("http://schemas.microsoft.com");
  QStringList WebSites;  // the federation's web sites, named in the advice after a failed connection
};

const TFederationServiceSettings& FederationServiceSettings();
void SetFederationServiceSettings(const TFederationServiceSettings& settings);
// Reads the installation's service from the ini file's section QOR: "ServiceHost",
// "ServiceAuthority" and "WebSites" (separated by semicolons); absent values keep the current
// ones. Nothing is built in: without the file no service can be reached.
void LoadFederationServiceSettings(const QString& iniFileName);

inline constexpr const char* FederationServicePath =
    "/TournamentManagement.Gateway/TournamentManagementServices.svc";

// The host followed by the service path.
QString FederationServiceEndpoint(const TFederationServiceSettings& settings = FederationServiceSettings());

// The URIs of the six namespaces, by TSoapNamespace.
using TSoapNamespaces = std::array<QString, 6>;
TSoapNamespaces SoapNamespaces(const TFederationServiceSettings& settings = FederationServiceSettings());

// Fixed prefixes of our own requests.
const char* SoapNamespacePrefix(TSoapNamespace ns);

inline constexpr const char* SoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* XmlSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
