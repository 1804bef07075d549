#pragma once

#include "foundation/datetime.h"
#include "links/linkxml.h"

#include <QString>
#include <cstdint>
#include <memory>

class TXMLNode;

// What AddTeam writes of a team (Points and seeds are left out when 0).
struct TLivescoreTeamInfo {
  int32_t XJXID = 0;
  QString Name;
  QString CountryName;
  QString CountryCode;
  int32_t Points = 0;
  int32_t Seed1 = 0;
  int32_t Seed2 = 0;
};

// What AddPlayer writes of a player (NameTypeID is left out when 0).
struct TLivescorePlayerInfo {
  int32_t XJXID = 0;
  QString MemberID;
  QString ForeignID;
  QString Number;
  QString Firstname;
  QString Middlename;
  QString Lastname;
  QString CountryName;
  QString CountryCode;
  QString Club;
  int32_t NameTypeID = 0;
};

// What AddOfficial writes of an official (NameTypeID is left out when 0).
struct TLivescoreOfficialInfo {
  QString MemberID;
  QString Firstname;
  QString Middlename;
  QString Lastname;
  QString CountryName;
  QString CountryCode;
  int32_t NameTypeID = 0;
};

// One device of the court controller as AddDevice writes it.
struct TLivescoreDeviceInfo {
  QString Code;
  QString Name;
  QString IP;
  int32_t State = 0;
  QString CourtCode;
  int32_t PowerTypeID = 0;
  int32_t BatteryTypeID = 0;
  int32_t BatteryLife = 0;
};

// The message document of the court-controller link: the shared envelope and one builder per
// group its messages carry. Builders without a parent write into the Action group and raise
// "No Action Node" without one; builders with a parent write below it. Each returns the group
// it created. Empty strings, zero date-times and items marked so are left out.
class TLivescoreXml : public TLinkXml {
 public:
  TLivescoreXml() = default;
  explicit TLivescoreXml(const QString& action) : TLinkXml(action) {}

  // A new, independent document parsed from this one's text.
  std::unique_ptr<TLivescoreXml> Clone() const;

  // Full form: "Name", "TypeID", "SubTypeID", "IP", "Port", "SportID", "VersionHi", "VersionLo".
  TXMLNode* AddClientInfo(const QString& name, int32_t typeID, int32_t subTypeID, const QString& ip,
                          int32_t port, int32_t sportID, int32_t versionHi, int32_t versionLo);
  // Short form: "Code", "Name", "TypeID", "SubTypeID".
  TXMLNode* AddClientInfo(const QString& code, const QString& name, int32_t typeID, int32_t subTypeID);
  TXMLNode* AddPowerInfo(TXMLNode* node, int32_t powerTypeID, int32_t batteryTypeID, int32_t batteryLife);
  // Below one "Devices" group of the Action group, made by the first call.
  TXMLNode* AddDevice(const TLivescoreDeviceInfo& device);
  TXMLNode* AddTournament(const QString& id, const QString& code, const QString& linkCode,
                          const QString& name, int32_t sportID);
  TXMLNode* AddCourt(TXMLNode* node, const QString& code);
  TXMLNode* AddTeamMatchScore(int32_t courtID, const QString& courtCode, int32_t matchID, int32_t team1Points,
                              int32_t team2Points);
  TXMLNode* AddMatch(TXMLNode* node, int32_t id, const QString& courtCode);
  TXMLNode* AddTeam(TXMLNode* node, const QString& groupName, const TLivescoreTeamInfo& team);
  TXMLNode* AddPlayer(TXMLNode* node, const QString& groupName, const TLivescorePlayerInfo& player);
  TXMLNode* AddOfficial(TXMLNode* node, const QString& groupName, const TLivescoreOfficialInfo& official);
  TXMLNode* AddSet(TXMLNode* node, int32_t id, int32_t typeID, int32_t t1, int32_t t2, int32_t winner,
                   int32_t settingID, TDateTime startTime);
  TXMLNode* AddGame(TXMLNode* node, int32_t id, int32_t typeID, int32_t t1, int32_t t2, int32_t winner);
  TXMLNode* AddGameScore(TXMLNode* node, int32_t id, int32_t t1, int32_t t2);
};
