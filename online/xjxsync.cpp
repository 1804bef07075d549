#include "online/xjxsync.h"

#include "foundation/exceptions.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlnode.h"
#include "model/kernel/modelcontext.h"
#include "online/synctransport.h"


namespace str::sync {
inline constexpr TStringEntry NoActionNode{0, "No Action Node"};
inline constexpr TStringEntry NoConnection{
    0,
    "No connection can be made with the webserver. Check your connection to the internet. Please try to find "
    "%s in your web browser to check if you can reach it.\rYou may have a firewall or virusscanner which "
    "prevents internet access."};
inline constexpr TStringEntry InvalidKey{0, "You have entered an invalid tournament key."};
inline constexpr TStringEntry Finished{0, "This tournament has finished and cannot be downloaded."};
inline constexpr TStringEntry InvalidLogin{0, "You have entered an invalid username/password."};
inline constexpr TStringEntry NoOverlap{
    0,
    "This tournament-definition cannot be combined with the existing tournament-definition because it has no "
    "overlapping dates with the existing tournament-definition."};
inline constexpr TStringEntry NoAcceptanceList{
    0,
    "You cannot download this tournament-definition yet, because the acceptance list for this tournament has "
    "not been made."};
inline constexpr TStringEntry NoDownloadRights{
    0, "Your account does not have rights to download tournament-definitions."};
inline constexpr TStringEntry AcceptanceNotAvailable{0, "The acceptance list is not available yet."};
inline constexpr TStringEntry NotPublished{
    0, "This tournament has not been published, so you cannot use the this function."};
inline constexpr TStringEntry OtherFile{
    0,
    "The tournament-application for this tournament has been downloaded and published from another Palvento "
    "file. You should continue to use the original Palvento file to continue to work on this tournament."};
inline constexpr TStringEntry NumberTaken{
    0,
    "There is already a tournament on on the website with this tournament-number. Please download the "
    "tournamentdefinition in the original tournament file."};
inline constexpr TStringEntry PublishFirst{
    0, "You must publish your tournament before you can use this function."};
inline constexpr TStringEntry OtherError{0, "Error %d:\r\n%s"};
inline constexpr TStringEntry BrokenReply{0, "The reply of the platform cannot be read: %1"};
}  // namespace str::sync

namespace {
const QString ActionPath = QStringLiteral("KORVELXML/GROUP[@ID=\"Action\"]");
constexpr int32_t OrganizationKNLTB = 104;
}  // namespace

TXJXSync::TXJXSync(const QString& action, ISyncTransport* transport)
    : TKorvelXml(InvariantLocale), FTransport(transport) {
  Init(action);
}

void TXJXSync::Init(const QString& action) {
  Clear();
  TXMLNode* root = XmlDoc()->Document()->Nodes().Add(QStringLiteral("KORVELXML"));
  root->Attributes().AddAttribute(QStringLiteral("VERSION"), QStringLiteral("1.0"));
  SetXmlRoot(root);
  XmlHeader = AddGroup(root, QStringLiteral("Header"));
  TXMLNode* version = AddGroup(XmlHeader, QStringLiteral("Version"));
  AddIntegerItem(version, QStringLiteral("Hi"), 2);
  AddIntegerItem(version, QStringLiteral("Lo"), 1);
  XmlAction = AddGroup(root, QStringLiteral("Action"));
  AddStringItem(XmlAction, QStringLiteral("ID"), action);
}

TXMLNode* TXJXSync::ActionNode() const {
  TXMLNode* action = XmlDoc()->SelectSingleNode(ActionPath);
  if (!action)
    throw Exception(LoadStr(str::sync::NoActionNode));
  return action;
}

TXMLNode* TXJXSync::AddActionData(const QString& name, const QString& value) {
  return AddStringItem(ActionNode(), name, value);
}

TXMLNode* TXJXSync::AddActionData(const QString& name, int32_t value) {
  return AddIntegerItem(ActionNode(), name, value);
}

TXMLNode* TXJXSync::AddActionData(const QString& name, TDateTime value) {
  return AddDateTimeItem(ActionNode(), name, value);
}

TXMLNode* TXJXSync::AddActionData(const QString& name, bool value) {
  return AddBooleanItem(ActionNode(), name, value);
}

TXMLNode* TXJXSync::AddActionProductInfo(int32_t organizationID, int32_t productGroupID, int32_t sportID,
                                         int32_t versionHi, int32_t versionLo, int32_t buildNumberHi,
                                         int32_t buildNumberLo, int32_t languageID) {
  TXMLNode* product = AddGroup(ActionNode(), QStringLiteral("Product"));
  AddIntegerItem(product, QStringLiteral("OrganizationID"), organizationID);
  AddIntegerItem(product, QStringLiteral("ProductGroupID"), productGroupID);
  AddIntegerItem(product, QStringLiteral("SportID"), sportID);
  AddIntegerItem(product, QStringLiteral("VersionHi"), versionHi);
  AddIntegerItem(product, QStringLiteral("VersionLo"), versionLo);
  AddIntegerItem(product, QStringLiteral("BuildNumberHi"), buildNumberHi);
  AddIntegerItem(product, QStringLiteral("BuildNumberLo"), buildNumberLo);
  AddIntegerItem(product, QStringLiteral("LanguageID"), languageID);
  return product;
}

TXMLNode* TXJXSync::AddLogin(const QString& userName, const QString& password) {
  TXMLNode* login = AddGroup(ActionNode(), QStringLiteral("Login"));
  AddStringItem(login, QStringLiteral("Username"), userName);
  AddStringItem(login, QStringLiteral("Password"), password);
  return login;
}

int32_t TXJXSync::Synchronize() {
  // The document's own text, without the builder's terminating NUL.
  const QString request = AsUnicodeString();
  Clear();
  XmlHeader = nullptr;
  XmlAction = nullptr;
  ISyncTransport& transport = FTransport ? *FTransport : DefaultSyncTransport();
  const TSyncReply reply =
      transport.Send(SyncServer(), SyncPath, ProxyServer, ProxyPort,
                     static_cast<int32_t>(std::min<uint32_t>(Timeout, INT32_MAX)), request);
  ResultID = reply.Code;
  ResultMessage.clear();
  if (reply.Code != 0)
    return reply.Code;
  // A reply that is no sound document is broken: nothing of it is kept, so no sender reads a
  // guess at what a damaged reply meant, and a second send cannot carry it back.
  QString damage = XmlDocumentDamage(QStringView(reply.Reply));
  if (damage.isEmpty()) {
    try {
      LoadFromString(reply.Reply);
    } catch (const Exception& e) {
      damage = e.Message();
    }
  }
  if (!damage.isEmpty()) {
    Clear();
    ResultID = syncBrokenReply;
    ResultMessage = LoadStr(str::sync::BrokenReply).arg(damage);
    return syncBrokenReply;
  }
  TXMLNode* result = ResultNode();
  if (!result)
    return syncNoResultGroup;
  if (result->AttributeAsString(u"ID").compare(QStringLiteral("Error"), Qt::CaseInsensitive) != 0)
    return syncOk;
  ResultID = GetItemAsInteger(result, QStringLiteral("ID"));
  ResultMessage = GetItemAsString(result, QStringLiteral("Message"));
  return syncServerError;
}

TXMLNode* TXJXSync::ResultNode() const {
  return XmlDoc()->SelectSingleNode(u"KORVELXML/GROUP");
}

TXMLNode* TXJXSync::TournamentNode() const {
  TXMLNode* tournaments = GetGroup(ActionNode(), QStringLiteral("Tournaments"));
  return tournaments ? GetGroup(tournaments, QStringLiteral("Tournament")) : nullptr;
}

QString TXJXSync::ResultErrorText(int32_t resultID, const QString& resultMessage, int32_t organization) {
  switch (resultID) {
    case 100:
      return LoadStr(str::sync::NoConnection).replace(QStringLiteral("%s"), PlatformWebAddress());
    case 2302:
      return LoadStr(str::sync::InvalidKey);
    case 2304:
      return LoadStr(str::sync::Finished);
    case 2305:
      return LoadStr(str::sync::InvalidLogin);
    case 2308:
      return LoadStr(str::sync::NoOverlap);
    case 2309:
      return LoadStr(str::sync::NoAcceptanceList);
    case 2310: {
      QString text = LoadStr(str::sync::NoDownloadRights);
      if (organization == OrganizationKNLTB)
        text += QStringLiteral(
            "\r\n\r\nAlleen een VTL mag een toernooi-definitie downloaden.\r\n"
            "Voor vragen over toegang kunt u contact opnemen met de KNLTB.");
      return text;
    }
    case 2401:
      return LoadStr(str::sync::AcceptanceNotAvailable);
    case 4012:
      return LoadStr(str::sync::NotPublished);
    case 4015:
      return LoadStr(str::sync::OtherFile);
    case 4018:
      return LoadStr(str::sync::NumberTaken);
    case 6000:
      return LoadStr(str::sync::PublishFirst);
    default:
      // Both put in at once, so a "%" in the server's text stays as it is.
      return LoadStr(str::sync::OtherError)
          .replace(QStringLiteral("%d"), QStringLiteral("\x01"))
          .replace(QStringLiteral("%s"), QStringLiteral("\x02"))
          .replace(QChar(1), QString::number(resultID))
          .replace(QChar(2), resultMessage);
  }
}

void TXJXSync::ShowResultError(IModelNotifier& notifier, int32_t organization) const {
  notifier.ShowError(ResultErrorText(ResultID, ResultMessage, organization));
}
