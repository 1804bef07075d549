#include "links/livescorexml.h"

#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"

std::unique_ptr<TLivescoreXml> TLivescoreXml::Clone() const {
  auto copy = std::make_unique<TLivescoreXml>();
  // Our own text, however large we made it: the limit of received documents does not apply.
  copy->XmlDoc()->SetMaxNodes(-1);
  copy->LoadFromString(AsUnicodeString());
  copy->XmlDoc()->SetMaxNodes(MaxNodes);
  return copy;
}

TXMLNode* TLivescoreXml::AddClientInfo(const QString& name, int32_t typeID, int32_t subTypeID,
                                       const QString& ip, int32_t port, int32_t sportID, int32_t versionHi,
                                       int32_t versionLo) {
  TXMLNode* client = AddGroup(RequireAction(), QStringLiteral("Client"));
  AddStringItem(client, QStringLiteral("Name"), name);
  AddIntegerItem(client, QStringLiteral("TypeID"), typeID);
  AddIntegerItem(client, QStringLiteral("SubTypeID"), subTypeID);
  AddStringItem(client, QStringLiteral("IP"), ip);
  AddIntegerItem(client, QStringLiteral("Port"), port);
  AddIntegerItem(client, QStringLiteral("SportID"), sportID);
  AddIntegerItem(client, QStringLiteral("VersionHi"), versionHi);
  AddIntegerItem(client, QStringLiteral("VersionLo"), versionLo);
  return client;
}

TXMLNode* TLivescoreXml::AddClientInfo(const QString& code, const QString& name, int32_t typeID,
                                       int32_t subTypeID) {
  TXMLNode* client = AddGroup(RequireAction(), QStringLiteral("Client"));
  AddStringItem(client, QStringLiteral("Code"), code);
  AddStringItem(client, QStringLiteral("Name"), name);
  AddIntegerItem(client, QStringLiteral("TypeID"), typeID);
  AddIntegerItem(client, QStringLiteral("SubTypeID"), subTypeID);
  return client;
}

TXMLNode* TLivescoreXml::AddPowerInfo(TXMLNode* node, int32_t powerTypeID, int32_t batteryTypeID,
                                      int32_t batteryLife) {
  TXMLNode* power = AddGroup(node, QStringLiteral("Power"));
  AddIntegerItem(power, QStringLiteral("PowerTypeID"), powerTypeID);
  AddIntegerItem(power, QStringLiteral("BatteryTypeID"), batteryTypeID);
  AddIntegerItem(power, QStringLiteral("BatteryLife"), batteryLife);
  return power;
}

TXMLNode* TLivescoreXml::AddDevice(const TLivescoreDeviceInfo& device) {
  TXMLNode* action = RequireAction();
  TXMLNode* devices = GetGroup(action, QStringLiteral("Devices"));
  if (!devices)
    devices = AddGroup(action, QStringLiteral("Devices"));
  TXMLNode* group = AddGroup(devices, QStringLiteral("Device"));
  AddStringItem(group, QStringLiteral("Code"), device.Code);
  AddStringItem(group, QStringLiteral("Name"), device.Name);
  AddStringItem(group, QStringLiteral("IP"), device.IP);
  AddIntegerItem(group, QStringLiteral("State"), device.State);
  AddStringItem(group, QStringLiteral("CourtCode"), device.CourtCode);
  AddIntegerItem(group, QStringLiteral("PowerTypeID"), device.PowerTypeID);
  AddIntegerItem(group, QStringLiteral("BatteryTypeID"), device.BatteryTypeID);
  AddIntegerItem(group, QStringLiteral("BatteryLife"), device.BatteryLife);
  return group;
}

TXMLNode* TLivescoreXml::AddTournament(const QString& id, const QString& code, const QString& linkCode,
                                       const QString& name, int32_t sportID) {
  TXMLNode* group = AddGroup(RequireAction(), QStringLiteral("Tournament"));
  AddStringItem(group, QStringLiteral("ID"), id);
  AddStringItem(group, QStringLiteral("Code"), code);
  AddStringItem(group, QStringLiteral("LinkCode"), linkCode);
  AddStringItem(group, QStringLiteral("Name"), name);
  AddIntegerItem(group, QStringLiteral("SportID"), sportID);
  return group;
}

TXMLNode* TLivescoreXml::AddCourt(TXMLNode* node, const QString& code) {
  TXMLNode* group = AddGroup(node, QStringLiteral("Court"));
  AddStringItem(group, QStringLiteral("Code"), code);
  return group;
}

TXMLNode* TLivescoreXml::AddTeamMatchScore(int32_t courtID, const QString& courtCode, int32_t matchID,
                                           int32_t team1Points, int32_t team2Points) {
  TXMLNode* group = AddGroup(RequireAction(), QStringLiteral("Match"));
  AddIntegerItem(group, QStringLiteral("CourtID"), courtID);
  AddStringItem(group, QStringLiteral("CourtCode"), courtCode);
  AddIntegerItem(group, QStringLiteral("MatchID"), matchID);
  AddIntegerItem(group, QStringLiteral("Team1Points"), team1Points);
  AddIntegerItem(group, QStringLiteral("Team2Points"), team2Points);
  return group;
}

TXMLNode* TLivescoreXml::AddMatch(TXMLNode* node, int32_t id, const QString& courtCode) {
  TXMLNode* group = AddGroup(node, QStringLiteral("Match"));
  AddIntegerItem(group, QStringLiteral("ID"), id);
  AddStringItem(group, QStringLiteral("CourtCode"), courtCode);
  return group;
}

TXMLNode* TLivescoreXml::AddTeam(TXMLNode* node, const QString& groupName, const TLivescoreTeamInfo& team) {
  TXMLNode* group = AddGroup(node, groupName);
  AddIntegerItem(group, QStringLiteral("XJXID"), team.XJXID);
  AddStringItem(group, QStringLiteral("Name"), team.Name);
  AddStringItem(group, QStringLiteral("CountryName"), team.CountryName);
  AddStringItem(group, QStringLiteral("CountryCode"), team.CountryCode);
  AddIntegerItem(group, QStringLiteral("Points"), team.Points, 0);
  AddIntegerItem(group, QStringLiteral("Seed1"), team.Seed1, 0);
  AddIntegerItem(group, QStringLiteral("Seed2"), team.Seed2, 0);
  return group;
}

TXMLNode* TLivescoreXml::AddPlayer(TXMLNode* node, const QString& groupName,
                                   const TLivescorePlayerInfo& player) {
  TXMLNode* group = AddGroup(node, groupName);
  AddIntegerItem(group, QStringLiteral("XJXID"), player.XJXID);
  AddStringItem(group, QStringLiteral("MemberID"), player.MemberID);
  AddStringItem(group, QStringLiteral("ForeignID"), player.ForeignID);
  AddStringItem(group, QStringLiteral("Number"), player.Number);
  AddStringItem(group, QStringLiteral("Firstname"), player.Firstname);
  AddStringItem(group, QStringLiteral("Middlename"), player.Middlename);
  AddStringItem(group, QStringLiteral("Lastname"), player.Lastname);
  AddStringItem(group, QStringLiteral("CountryName"), player.CountryName);
  AddStringItem(group, QStringLiteral("CountryCode"), player.CountryCode);
  AddStringItem(group, QStringLiteral("Club"), player.Club);
  AddIntegerItem(group, QStringLiteral("NameTypeID"), player.NameTypeID, 0);
  return group;
}

TXMLNode* TLivescoreXml::AddOfficial(TXMLNode* node, const QString& groupName,
                                     const TLivescoreOfficialInfo& official) {
  TXMLNode* group = AddGroup(node, groupName);
  AddStringItem(group, QStringLiteral("MemberID"), official.MemberID);
  AddStringItem(group, QStringLiteral("Firstname"), official.Firstname);
  AddStringItem(group, QStringLiteral("Middlename"), official.Middlename);
  AddStringItem(group, QStringLiteral("Lastname"), official.Lastname);
  AddStringItem(group, QStringLiteral("CountryName"), official.CountryName);
  AddStringItem(group, QStringLiteral("CountryCode"), official.CountryCode);
  AddIntegerItem(group, QStringLiteral("NameTypeID"), official.NameTypeID, 0);
  return group;
}

TXMLNode* TLivescoreXml::AddSet(TXMLNode* node, int32_t id, int32_t typeID, int32_t t1, int32_t t2,
                                int32_t winner, int32_t settingID, TDateTime startTime) {
  TXMLNode* group = AddGroup(node, QStringLiteral("Set"));
  AddIntegerItem(group, QStringLiteral("ID"), id);
  AddIntegerItem(group, QStringLiteral("TypeID"), typeID);
  AddIntegerItem(group, QStringLiteral("T1"), t1);
  AddIntegerItem(group, QStringLiteral("T2"), t2);
  AddIntegerItem(group, QStringLiteral("Winner"), winner);
  AddIntegerItem(group, QStringLiteral("SettingID"), settingID);
  AddDateTimeItem(group, QStringLiteral("StartTime"), startTime);
  return group;
}

TXMLNode* TLivescoreXml::AddGame(TXMLNode* node, int32_t id, int32_t typeID, int32_t t1, int32_t t2,
                                 int32_t winner) {
  TXMLNode* group = AddGroup(node, QStringLiteral("Game"));
  AddIntegerItem(group, QStringLiteral("ID"), id);
  AddIntegerItem(group, QStringLiteral("TypeID"), typeID);
  AddIntegerItem(group, QStringLiteral("T1"), t1);
  AddIntegerItem(group, QStringLiteral("T2"), t2);
  AddIntegerItem(group, QStringLiteral("Winner"), winner);
  return group;
}

TXMLNode* TLivescoreXml::AddGameScore(TXMLNode* node, int32_t id, int32_t t1, int32_t t2) {
  TXMLNode* group = AddGroup(node, QStringLiteral("Score"));
  AddIntegerItem(group, QStringLiteral("ID"), id);
  AddIntegerItem(group, QStringLiteral("T1"), t1);
  AddIntegerItem(group, QStringLiteral("T2"), t2);
  return group;
}
