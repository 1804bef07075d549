#include "links/jxmcxml.h"

#include "foundation/xmlnode.h"
#include "links/localaddresses.h"

TJXMCXml::TJXMCXml(const QString& action, const QString& password, const QString& tournamentCode,
                   const QString& clientIP) {
  TXMLNode* actionGroup = BuildEnvelope(action);
  AddStringItem(actionGroup, QStringLiteral("Password"), password);
  AddStringItem(actionGroup, QStringLiteral("Unicode"), tournamentCode);
  TXMLNode* client = AddGroup(Root(), QStringLiteral("Client"));
  AddStringItem(client, QStringLiteral("IP"), clientIP);
}

TJXMCXml::TJXMCXml(const QString& action, const QString& password, const QString& tournamentCode)
    : TJXMCXml(action, password, tournamentCode, GetMCLocalIP()) {}

TXMLNode* TJXMCXml::Client() const {
  TXMLNode* root = Root();
  return root ? GetGroup(root, QStringLiteral("Client")) : nullptr;
}

TXMLNode* TJXMCXml::AddRecord(TXMLNode* parent, const QString& collection, const QString& record) {
  TXMLNode* group = GetGroup(parent, collection);
  if (!group)
    group = AddGroup(parent, collection);
  return AddGroup(group, record);
}

TXMLNode* TJXMCXml::AddDistrict(TXMLNode* parent, int32_t id, const QString& name,
                                const QString& abbreviation) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Districts"), QStringLiteral("District"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  AddStringItem(r, QStringLiteral("Abbreviation"), abbreviation);
  return r;
}

TXMLNode* TJXMCXml::AddClub(TXMLNode* parent, int32_t id, const QString& name, const QString& abbreviation) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Clubs"), QStringLiteral("Club"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  AddStringItem(r, QStringLiteral("Abbreviation"), abbreviation);
  return r;
}

TXMLNode* TJXMCXml::AddLocation(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Locations"), QStringLiteral("Location"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddCourt(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Courts"), QStringLiteral("Court"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddLeagueScoringFormat(TXMLNode* parent, int32_t id, const QString& name,
                                           bool isDefault) {
  TXMLNode* r =
      AddRecord(parent, QStringLiteral("LeagueScoringFormats"), QStringLiteral("LeagueScoringFormat"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  AddBooleanItem(r, QStringLiteral("IsDefault"), isDefault);
  return r;
}

TXMLNode* TJXMCXml::AddLeagueScoringFormatItem(TXMLNode* parent, int32_t id, int32_t leagueScoringFormatID,
                                               int32_t matchTypeID, int32_t scoringFormatID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("LeagueScoringFormatItems"),
                          QStringLiteral("LeagueScoringFormatItem"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("LeagueScoringFormatID"), leagueScoringFormatID);
  AddIntegerItem(r, QStringLiteral("MatchTypeID"), matchTypeID);
  AddIntegerItem(r, QStringLiteral("ScoringFormatID"), scoringFormatID);
  return r;
}

TXMLNode* TJXMCXml::AddScoringFormat(TXMLNode* parent, int32_t id, const QString& name, int32_t numSets,
                                     int32_t setType, int32_t lastSetType, int32_t score, bool isDefault) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("ScoringFormats"), QStringLiteral("ScoringFormat"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  AddIntegerItem(r, QStringLiteral("NumSets"), numSets);
  AddIntegerItem(r, QStringLiteral("SetType"), setType);
  AddIntegerItem(r, QStringLiteral("LastSetType"), lastSetType);
  AddIntegerItem(r, QStringLiteral("Score"), score);
  AddBooleanItem(r, QStringLiteral("IsDefault"), isDefault);
  return r;
}

TXMLNode* TJXMCXml::AddLeague(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Leagues"), QStringLiteral("League"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddEvent(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Events"), QStringLiteral("Event"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddStage(TXMLNode* parent, int32_t id, const QString& name, int32_t eventID,
                             int32_t stageType, int32_t displayOrder) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Stages"), QStringLiteral("Stage"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  AddIntegerItem(r, QStringLiteral("EventID"), eventID);
  AddIntegerItem(r, QStringLiteral("StageType"), stageType);
  AddIntegerItem(r, QStringLiteral("DisplayOrder"), displayOrder);
  return r;
}

TXMLNode* TJXMCXml::AddDraw(TXMLNode* parent, int32_t id, int32_t eventID, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Draws"), QStringLiteral("Draw"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("EventID"), eventID);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddPayment(TXMLNode* parent, int32_t id, Currency amount) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Payments"), QStringLiteral("Payment"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddFloatItem(r, QStringLiteral("Amount"), amount.ToDouble());
  return r;
}

TXMLNode* TJXMCXml::AddTeamPlayer(TXMLNode* parent, int32_t teamID, int32_t playerID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("TeamPlayers"), QStringLiteral("TeamPlayer"));
  AddIntegerItem(r, QStringLiteral("TeamID"), teamID);
  AddIntegerItem(r, QStringLiteral("PlayerID"), playerID);
  return r;
}

TXMLNode* TJXMCXml::AddTournamentDay(TXMLNode* parent, int32_t id, TDateTime date) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("TournamentDays"), QStringLiteral("TournamentDay"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddDateTimeItem(r, QStringLiteral("Date"), date);
  return r;
}

TXMLNode* TJXMCXml::AddPlayer(TXMLNode* parent, int32_t id) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Players"), QStringLiteral("Player"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  return r;
}

TXMLNode* TJXMCXml::AddTeam(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Teams"), QStringLiteral("Team"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddEventMatch(TXMLNode* parent, int32_t eventID, int32_t matchTypeID, int32_t matchTypeNo,
                                  int32_t displayOrder) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("EventMatches"), QStringLiteral("EventMatch"));
  AddIntegerItem(r, QStringLiteral("EventID"), eventID);
  AddIntegerItem(r, QStringLiteral("MatchTypeID"), matchTypeID);
  AddIntegerItem(r, QStringLiteral("MatchTypeNo"), matchTypeNo);
  AddIntegerItem(r, QStringLiteral("DisplayOrder"), displayOrder);
  return r;
}

TXMLNode* TJXMCXml::AddPlayerMatch(TXMLNode* parent, int32_t id, int32_t teamMatchID, int32_t matchTypeID,
                                   int32_t matchTypeNo) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("PlayerMatches"), QStringLiteral("PlayerMatch"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("TeamMatchID"), teamMatchID);
  AddIntegerItem(r, QStringLiteral("MatchTypeID"), matchTypeID);
  AddIntegerItem(r, QStringLiteral("MatchTypeNo"), matchTypeNo);
  return r;
}

TXMLNode* TJXMCXml::AddOfficial(TXMLNode* parent, int32_t id, const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Officials"), QStringLiteral("Official"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddEntry(TXMLNode* parent, int32_t id, int32_t eventID, int32_t player1ID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Entries"), QStringLiteral("Entry"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("EventID"), eventID);
  AddIntegerItem(r, QStringLiteral("Player1ID"), player1ID);
  return r;
}

TXMLNode* TJXMCXml::AddStageEntry(TXMLNode* parent, int32_t id, int32_t stageID, int32_t entryID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("StageEntries"), QStringLiteral("StageEntry"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("StageID"), stageID);
  AddIntegerItem(r, QStringLiteral("EntryID"), entryID);
  return r;
}

TXMLNode* TJXMCXml::AddMatchWarning(TXMLNode* parent, int32_t id) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("MatchWarnings"), QStringLiteral("MatchWarning"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  return r;
}

TXMLNode* TJXMCXml::AddOrderOfPlay(TXMLNode* parent, int32_t id) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("OrderOfPlays"), QStringLiteral("OrderOfPlay"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  return r;
}

TXMLNode* TJXMCXml::AddOrderOfPlayCourt(TXMLNode* parent, int32_t oopID, int32_t courtID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("OrderOfPlayCourts"), QStringLiteral("OrderOfPlayCourt"));
  AddIntegerItem(r, QStringLiteral("OOPID"), oopID);
  AddIntegerItem(r, QStringLiteral("CourtID"), courtID);
  return r;
}

TXMLNode* TJXMCXml::AddOrderOfPlayItem(TXMLNode* parent, int32_t id) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("OrderOfPlayItems"), QStringLiteral("OrderOfPlayItem"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  return r;
}

TXMLNode* TJXMCXml::AddEventSchedule(TXMLNode* parent, int32_t id) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("EventSchedules"), QStringLiteral("EventSchedules"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  return r;
}

TXMLNode* TJXMCXml::AddEventScheduleBlock(TXMLNode* parent, int32_t id, int32_t eventScheduleID) {
  TXMLNode* r =
      AddRecord(parent, QStringLiteral("EventScheduleBlocks"), QStringLiteral("EventScheduleBlock"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("EventScheduleID"), eventScheduleID);
  return r;
}

TXMLNode* TJXMCXml::AddLink(TXMLNode* parent, int32_t id, int32_t drawID, int32_t position,
                            const QString& name) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Links"), QStringLiteral("Link"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("DrawID"), drawID);
  AddIntegerItem(r, QStringLiteral("Position"), position);
  AddStringItem(r, QStringLiteral("Name"), name);
  return r;
}

TXMLNode* TJXMCXml::AddMatch(TXMLNode* parent, int32_t id, int32_t drawID, int32_t planningID) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Matches"), QStringLiteral("Match"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("DrawID"), drawID);
  AddIntegerItem(r, QStringLiteral("PlanningID"), planningID);
  return r;
}

TXMLNode* TJXMCXml::AddSet(TXMLNode* parent, int32_t t1, int32_t t2, int32_t tieBreak) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Sets"), QStringLiteral("Set"));
  AddIntegerItem(r, QStringLiteral("T1"), t1);
  AddIntegerItem(r, QStringLiteral("T2"), t2);
  if (tieBreak >= 0)
    AddIntegerItem(r, QStringLiteral("TB"), tieBreak);
  return r;
}

TXMLNode* TJXMCXml::AddSetting(TXMLNode* parent, int32_t id, const QString& value) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Settings"), QStringLiteral("Setting"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddStringItem(r, QStringLiteral("Value"), value, false);
  return r;
}

TXMLNode* TJXMCXml::AddSetting(TXMLNode* parent, int32_t id, int32_t value) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Settings"), QStringLiteral("Setting"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddIntegerItem(r, QStringLiteral("Value"), value);
  return r;
}

TXMLNode* TJXMCXml::AddSetting(TXMLNode* parent, int32_t id, bool value) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Settings"), QStringLiteral("Setting"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddBooleanItem(r, QStringLiteral("Value"), value);
  return r;
}

TXMLNode* TJXMCXml::AddSetting(TXMLNode* parent, int32_t id, double value) {
  TXMLNode* r = AddRecord(parent, QStringLiteral("Settings"), QStringLiteral("Setting"));
  AddIntegerItem(r, QStringLiteral("ID"), id);
  AddFloatItem(r, QStringLiteral("Value"), value);
  return r;
}
