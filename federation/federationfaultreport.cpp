#include "federation/federationfaultreport.h"

#include "federation/federationservicesettings.h"
#include "federation/soaperrors.h"
#include "foundation/stringtable.h"

namespace str::federation {
inline constexpr TStringEntry NoConnection{0, "Sorry, a connection to the QOR server cannot be established."};
inline constexpr TStringEntry CheckSites{
    0, "Please check that your internet connection is active by trying to access a web site (such as %1)."};
inline constexpr TStringEntry CheckAnySite{
    0, "Please check that your internet connection is active by trying to access a web site."};
inline constexpr TStringEntry SitesJoin{0, "%1 or %2"};
inline constexpr TStringEntry Firewall{
    0, "Please also check that no firewall or security software blocks access to the QOR domain."};
inline constexpr TStringEntry Contact{0,
                                      "If the problem remains, please contact the QOR circuits department."};
}  // namespace str::federation

namespace {
QString MessageOf(const std::exception& error) {
  if (const auto* e = dynamic_cast<const Exception*>(&error))
    return e->Message();
  return QString::fromUtf8(error.what());
}

QString RemoteText(const ERemotableException& e) {
  return e.ClassName() + QStringLiteral(": ") + e.Message();
}
}  // namespace

QString FederationConnectionMessage() {
  const QStringList& sites = FederationServiceSettings().WebSites;
  QString check;
  if (sites.isEmpty())
    check = LoadStr(str::federation::CheckAnySite);
  else if (sites.size() == 1)
    check = LoadStr(str::federation::CheckSites).arg(sites.front());
  else
    check =
        LoadStr(str::federation::CheckSites).arg(LoadStr(str::federation::SitesJoin).arg(sites[0], sites[1]));
  return LoadStr(str::federation::NoConnection) + QStringLiteral("\r\n\r\n") + check +
         QStringLiteral("\r\n") + LoadStr(str::federation::Firewall) + QStringLiteral("\r\n") +
         LoadStr(str::federation::Contact);
}

TFaultReport FederationDownloadFaultReport(const std::exception& error) {
  if (dynamic_cast<const FatalFaultContract*>(&error))
    return {TFaultBoxKind::Error, MessageOf(error)};
  if (dynamic_cast<const NonFatalFaultContract*>(&error))
    return {TFaultBoxKind::Information, MessageOf(error)};
  if (const auto* remote = dynamic_cast<const ERemotableException*>(&error))
    return {TFaultBoxKind::Error, RemoteText(*remote)};
  if (dynamic_cast<const EXmlParseError*>(&error))
    return {TFaultBoxKind::Error, FederationConnectionMessage()};
  return {TFaultBoxKind::Error, MessageOf(error)};
}

namespace {
// The submission and the player verification: faults in a plain box; the connection advice only
// where the caller asks for it; anything else is not handled here.
std::optional<TFaultReport> PlainFaultReport(const std::exception& error, bool connectionAdvice) {
  if (dynamic_cast<const FatalFaultContract*>(&error) || dynamic_cast<const NonFatalFaultContract*>(&error))
    return TFaultReport{TFaultBoxKind::Plain, MessageOf(error)};
  if (const auto* remote = dynamic_cast<const ERemotableException*>(&error))
    return TFaultReport{TFaultBoxKind::Plain, RemoteText(*remote)};
  if (connectionAdvice && dynamic_cast<const EXmlParseError*>(&error))
    return TFaultReport{TFaultBoxKind::Error, FederationConnectionMessage()};
  return std::nullopt;
}
}  // namespace

std::optional<TFaultReport> FederationSubmissionFaultReport(const std::exception& error) {
  return PlainFaultReport(error, true);
}

std::optional<TFaultReport> FederationVerificationFaultReport(const std::exception& error) {
  return PlainFaultReport(error, false);
}
