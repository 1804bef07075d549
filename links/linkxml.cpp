#include "links/linkxml.h"

#include "foundation/simplexml.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlnode.h"
#include "links/linkerror.h"

namespace {
const QString RootName = QStringLiteral("KORVELXML");
const QString HeaderId = QStringLiteral("Header");
const QString ActionId = QStringLiteral("Action");
const QString PeerId = QStringLiteral("Peer");
const QString IdItem = QStringLiteral("ID");
}  // namespace

TLinkXml::TLinkXml() : TKorvelXml(LinkLocale) {
  XmlDoc()->SetMaxNodes(MaxNodes);
}

TLinkXml::TLinkXml(const QString& action) : TLinkXml() {
  BuildEnvelope(action);
}

TXMLNode* TLinkXml::BuildEnvelope(const QString& action) {
  TXMLNode* root = XmlDoc()->Document()->Nodes().Add(RootName);
  root->Attributes().AddAttribute(QStringLiteral("VERSION"), QStringLiteral("1.0"));
  SetXmlRoot(root);
  TXMLNode* version = AddGroup(AddGroup(root, HeaderId), QStringLiteral("Version"));
  AddIntegerItem(version, QStringLiteral("Hi"), 1);
  AddIntegerItem(version, QStringLiteral("Lo"), 1);
  TXMLNode* actionGroup = AddGroup(root, ActionId);
  AddStringItem(actionGroup, IdItem, action);
  return actionGroup;
}

void TLinkXml::DocumentLoaded() {
  TXMLNode* root = Root();
  SetXmlRoot(root ? root : XmlDoc()->Document());
}

TXMLNode* TLinkXml::Root() const {
  const TXMLNodes& top = XmlDoc()->Document()->Nodes();
  for (int i = 0; i < top.Count(); ++i)
    if (SameXmlName(top.GetItem(i)->Name(), RootName))
      return top.GetItem(i);
  return nullptr;
}

TXMLNode* TLinkXml::Header() const {
  TXMLNode* root = Root();
  return root ? GetGroup(root, HeaderId) : nullptr;
}

TXMLNode* TLinkXml::Action() const {
  TXMLNode* root = Root();
  return root ? GetGroup(root, ActionId) : nullptr;
}

QString TLinkXml::ActionName() const {
  TXMLNode* action = Action();
  return action ? GetItemAsString(action, IdItem) : QString();
}

TXMLNode* TLinkXml::RequireAction() const {
  TXMLNode* action = Action();
  if (!action)
    throw ELinkError(LoadStr(str::links::NoActionNode));
  return action;
}

void TLinkXml::AddActionData(const QString& id, const QString& value) {
  AddStringItem(RequireAction(), id, value);
}

void TLinkXml::AddActionData(const QString& id, int32_t value) {
  AddIntegerItem(RequireAction(), id, value);
}

void TLinkXml::AddActionData(const QString& id, bool value) {
  AddBooleanItem(RequireAction(), id, value);
}

void TLinkXml::AddActionResult(const QString& action, int32_t result) {
  TXMLNode* group = RequireAction();
  AddStringItem(group, QStringLiteral("Action"), action);
  AddIntegerItem(group, QStringLiteral("Result"), result);
}

void TLinkXml::AddActionResult(const QString& action, int32_t result, const QString& message) {
  AddActionResult(action, result);
  AddStringItem(Action(), QStringLiteral("Message"), message);
}

void TLinkXml::AddActionResultCode(int32_t code) {
  AddIntegerItem(RequireAction(), QStringLiteral("ResultCode"), code);
}

void TLinkXml::SetPeer(const QString& ip, int32_t port) {
  TXMLNode* header = Header();
  if (!header)
    return;
  // One pass: a header stuffed with Peer groups must not cost their number squared.
  header->Nodes().DeleteWhere([](const TXMLNode& child) {
    return SameXmlName(child.Name(), QStringLiteral("GROUP")) &&
           SameXmlName(child.AttributeAsString(IdItem), PeerId);
  });
  TXMLNode* peer = AddGroup(header, PeerId);
  AddStringItem(peer, QStringLiteral("IP"), ip);
  AddIntegerItem(peer, QStringLiteral("Port"), port);
}

bool IsLinkReplySuccess(const TLinkXml& reply) {
  if (reply.IsEmpty())
    return false;
  TXMLNode* action = reply.Action();
  return action && reply.GetItemAsString(action, IdItem) == QLatin1String("REPLY") &&
         reply.GetItemAsInteger(action, QStringLiteral("Result")) == 1;
}
