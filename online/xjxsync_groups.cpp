// The data groups of synchronisation requests: one builder per kind of group, all on the
// one mechanism of AddElement, so the protocol's vocabulary reads as a table.
#include "online/xjxsync.h"

#include "foundation/xmlnode.h"

using namespace Qt::Literals::StringLiterals;

namespace {}  // namespace

TXMLNode* TXJXSync::AddElement(TXMLNode* parent, const QString& listName, const QString& elementName) {
  TXMLNode* list = parent;
  if (!listName.isEmpty()) {
    list = GetGroup(parent, listName);
    if (!list)
      list = AddGroup(parent, listName);
  }
  return AddGroup(list, elementName);
}

TXMLNode* TXJXSync::AddTournament(const QString& xjxCode, const QString& name, int32_t typeID,
                                  int32_t categoryID, int32_t sportID) {
  TXMLNode* g = AddElement(ActionNode(), u"Tournaments"_s, u"Tournament"_s);
  AddStringItem(g, u"XJXCode"_s, xjxCode);
  AddStringItem(g, u"Name"_s, name);
  AddIntegerItem(g, u"TypeID"_s, typeID);
  AddIntegerItem(g, u"CategoryID"_s, categoryID);
  AddIntegerItem(g, u"SportID"_s, sportID);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreData(const QString& code, const QString& tournamentCode,
                                     const QString& data) {
  TXMLNode* g = AddElement(ActionNode(), {}, u"Livescore"_s);
  AddStringItem(g, u"Code"_s, code);
  AddStringItem(g, u"TournamentCode"_s, tournamentCode);
  AddBinaryItem(g, u"Data"_s, data);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreData(const QString& code, const QString& tournamentCode, QIODevice& data) {
  TXMLNode* g = AddElement(ActionNode(), {}, u"Livescore"_s);
  AddStringItem(g, u"Code"_s, code);
  AddStringItem(g, u"TournamentCode"_s, tournamentCode);
  AddBinaryItem(g, u"Data"_s, data);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreMatch(int32_t id) {
  TXMLNode* g = AddElement(ActionNode(), u"Matches"_s, u"Match"_s);
  AddIntegerItem(g, u"ID"_s, id);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStat(TXMLNode* match, int32_t id, int32_t typeID, int32_t setNo,
                                          int32_t num, int32_t total, int32_t percentage) {
  TXMLNode* g = AddElement(match, u"Stats"_s, u"Stat"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"TypeID"_s, typeID);
  AddIntegerItem(g, u"SetNo"_s, setNo);
  AddIntegerItem(g, u"Num"_s, num);
  AddIntegerItem(g, u"Total"_s, total);
  AddIntegerItem(g, u"Percentage"_s, percentage);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatSet(TXMLNode* match, int32_t team1Points, int32_t team2Points,
                                             int32_t winner) {
  TXMLNode* g = AddElement(match, u"Sets"_s, u"Set"_s);
  AddIntegerItem(g, u"Team1Points"_s, team1Points);
  AddIntegerItem(g, u"Team2Points"_s, team2Points);
  AddIntegerItem(g, u"Winner"_s, winner);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatGame(TXMLNode* set, int32_t typeID, int32_t team1Points,
                                              int32_t team2Points, int32_t winner) {
  TXMLNode* g = AddElement(set, u"Games"_s, u"Game"_s);
  AddIntegerItem(g, u"TypeID"_s, typeID);
  AddIntegerItem(g, u"Team1Points"_s, team1Points);
  AddIntegerItem(g, u"Team2Points"_s, team2Points);
  AddIntegerItem(g, u"Winner"_s, winner);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatScore(TXMLNode* game, int32_t team1Points, int32_t team2Points) {
  TXMLNode* g = AddElement(game, u"Scores"_s, u"Score"_s);
  AddIntegerItem(g, u"Team1Points"_s, team1Points);
  AddIntegerItem(g, u"Team2Points"_s, team2Points);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, u"Settings"_s, u"Setting"_s);
  AddIntegerItem(g, u"ID"_s, id);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, const QString& value) {
  TXMLNode* g = AddSetting(node, id);
  AddStringItem(g, u"Value"_s, value, false);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, int32_t value) {
  TXMLNode* g = AddSetting(node, id);
  AddIntegerItem(g, u"Value"_s, value);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, bool value) {
  TXMLNode* g = AddSetting(node, id);
  AddBooleanItem(g, u"Value"_s, value);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, Currency value) {
  TXMLNode* g = AddSetting(node, id);
  AddFloatItem(g, u"Value"_s, value.ToDouble());
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, TDateTime value) {
  TXMLNode* g = AddSetting(node, id);
  AddDateTimeItem(g, u"Value"_s, value);
  return g;
}

TXMLNode* TXJXSync::AddProduct(TXMLNode* node, int32_t versionHi, int32_t versionLo, int32_t languageID) {
  TXMLNode* g = AddElement(node, {}, u"Product"_s);
  AddIntegerItem(g, u"VersionHi"_s, versionHi);
  AddIntegerItem(g, u"VersionLo"_s, versionLo);
  AddIntegerItem(g, u"LanguageID"_s, languageID);
  return g;
}

TXMLNode* TXJXSync::AddVenue(TXMLNode* node) {
  return AddElement(node, {}, u"Venue"_s);
}

TXMLNode* TXJXSync::AddContact(TXMLNode* node) {
  return AddElement(node, {}, u"Contact"_s);
}

TXMLNode* TXJXSync::AddReferee(TXMLNode* node) {
  return AddElement(node, {}, u"Referee"_s);
}

TXMLNode* TXJXSync::AddDay(TXMLNode* node, TDateTime date) {
  TXMLNode* g = AddElement(node, u"Days"_s, u"Day"_s);
  AddDateTimeItem(g, u"Date"_s, date);
  return g;
}

TXMLNode* TXJXSync::AddTime(TXMLNode* node, TDateTime date, TDateTime timeSlot) {
  TXMLNode* g = AddElement(node, u"TimeSlots"_s, u"TimeSlot"_s);
  AddDateTimeItem(g, u"Date"_s, date);
  AddTimeItem(g, u"TimeSlot"_s, timeSlot);
  return g;
}

TXMLNode* TXJXSync::AddLeagueType(TXMLNode* node, int32_t id, const QString& name, int32_t parentID,
                                  int32_t displayOrder) {
  TXMLNode* g = AddElement(node, u"LeagueTypes"_s, u"LeagueType"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  AddIntegerItem(g, u"ParentID"_s, parentID);
  AddIntegerItem(g, u"DisplayOrder"_s, displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddScoreSetting(TXMLNode* node, int32_t xjxID, const QString& name, bool isDefault) {
  TXMLNode* g = AddElement(node, u"ScoreSettings"_s, u"ScoreSetting"_s);
  AddIntegerItem(g, u"XJXID"_s, xjxID);
  AddStringItem(g, u"Name"_s, name);
  AddBooleanItem(g, u"Default"_s, isDefault);
  return g;
}

TXMLNode* TXJXSync::AddScoreSettingItem(TXMLNode* scoreSetting, int32_t matchTypeID, int32_t setTypeID,
                                        int32_t lastSetTypeID, int32_t maxSets) {
  TXMLNode* g = AddElement(scoreSetting, u"Items"_s, u"Item"_s);
  AddIntegerItem(g, u"MatchTypeID"_s, matchTypeID);
  AddIntegerItem(g, u"SetTypeID"_s, setTypeID);
  AddIntegerItem(g, u"LastSetTypeID"_s, lastSetTypeID);
  AddIntegerItem(g, u"MaxSets"_s, maxSets);
  return g;
}

TXMLNode* TXJXSync::AddEvent(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Events"_s, u"Event"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddStage(TXMLNode* node, int32_t id, const QString& name, int32_t stageTypeID) {
  TXMLNode* g = AddElement(node, u"Stages"_s, u"Stage"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  AddIntegerItem(g, u"StageTypeID"_s, stageTypeID);
  return g;
}

TXMLNode* TXJXSync::AddEventMatch(TXMLNode* node, int32_t eventID, int32_t matchTypeID, int32_t matchTypeNo,
                                  int32_t displayOrder) {
  TXMLNode* g = AddElement(node, u"EventMatches"_s, u"EventMatch"_s);
  AddIntegerItem(g, u"EventID"_s, eventID);
  AddIntegerItem(g, u"MatchTypeID"_s, matchTypeID);
  AddIntegerItem(g, u"MatchTypeNo"_s, matchTypeNo);
  AddIntegerItem(g, u"DisplayOrder"_s, displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddLocation(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Locations"_s, u"Location"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddCourt(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Courts"_s, u"Court"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddClub(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Clubs"_s, u"Club"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddTeam(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Teams"_s, u"Team"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddPlayer(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, u"Players"_s, u"Player"_s);
  AddIntegerItem(g, u"ID"_s, id);
  return g;
}

TXMLNode* TXJXSync::AddPlayerMemberID(const QString& memberID) {
  TXMLNode* g = AddElement(ActionNode(), u"Players"_s, u"Player"_s);
  AddStringItem(g, u"MemberID"_s, memberID);
  return g;
}

TXMLNode* TXJXSync::AddOfficial(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, u"Officials"_s, u"Official"_s);
  AddIntegerItem(g, u"ID"_s, id);
  return g;
}

TXMLNode* TXJXSync::AddTournamentDefinition(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, u"TournamentDefinitions"_s, u"TournamentDefinition"_s);
  AddIntegerItem(g, u"ID"_s, id);
  return g;
}

TXMLNode* TXJXSync::AddOffence(TXMLNode* node, int32_t id, int32_t playerID, int32_t offenceTypeID) {
  TXMLNode* g = AddElement(node, u"Offences"_s, u"Offence"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"PlayerID"_s, playerID);
  AddIntegerItem(g, u"OffenceTypeID"_s, offenceTypeID);
  return g;
}

TXMLNode* TXJXSync::AddMatchWarning(TXMLNode* node, int32_t id, int32_t playerID, int32_t matchID) {
  TXMLNode* g = AddElement(node, u"MatchWarnings"_s, u"MatchWarning"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"PlayerID"_s, playerID);
  AddIntegerItem(g, u"MatchID"_s, matchID);
  return g;
}

TXMLNode* TXJXSync::AddPayment(TXMLNode* node, int32_t id, int32_t playerID, Currency amount) {
  TXMLNode* g = AddElement(node, u"Payments"_s, u"Payment"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"PlayerID"_s, playerID);
  AddFloatItem(g, u"Amount"_s, amount.ToDouble(), 0.0);
  return g;
}

TXMLNode* TXJXSync::AddUsageLog(TXMLNode* node, int32_t id, int32_t productVersion, int32_t productSubversion,
                                const QString& machineID, const QString& computerName,
                                const QString& userName) {
  TXMLNode* g = AddElement(node, u"UsageLog"_s, u"Log"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"ProductVersion"_s, productVersion);
  AddIntegerItem(g, u"ProductSubversion"_s, productSubversion);
  AddStringItem(g, u"MachineID"_s, machineID);
  AddStringItem(g, u"ComputerName"_s, computerName);
  AddStringItem(g, u"UserName"_s, userName);
  return g;
}

TXMLNode* TXJXSync::AddHeadToHead_Single(int32_t id, const QString& t1p1MemberID,
                                         const QString& t2p1MemberID) {
  TXMLNode* g = AddElement(ActionNode(), u"HeadToHeadList"_s, u"HeadToHead"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"T1P1MemberID"_s, t1p1MemberID);
  AddStringItem(g, u"T2P1MemberID"_s, t2p1MemberID);
  return g;
}

TXMLNode* TXJXSync::AddHeadToHead_Double(int32_t id, const QString& t1p1MemberID, const QString& t1p2MemberID,
                                         const QString& t2p1MemberID, const QString& t2p2MemberID) {
  TXMLNode* g = AddElement(ActionNode(), u"HeadToHeadList"_s, u"HeadToHead"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"T1P1MemberID"_s, t1p1MemberID);
  AddStringItem(g, u"T1P2MemberID"_s, t1p2MemberID);
  AddStringItem(g, u"T2P1MemberID"_s, t2p1MemberID);
  AddStringItem(g, u"T2P2MemberID"_s, t2p2MemberID);
  return g;
}

TXMLNode* TXJXSync::AddProfileEntry(int32_t id, const QString& p1MemberID, const QString& p2MemberID) {
  TXMLNode* g = AddElement(ActionNode(), u"Entries"_s, u"Entry"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"P1MemberID"_s, p1MemberID);
  AddStringItem(g, u"P2MemberID"_s, p2MemberID);
  return g;
}

TXMLNode* TXJXSync::AddAvailability(TXMLNode* node, int32_t id, int32_t objectType, int32_t objectID,
                                    TDateTime date, const QString& availability) {
  TXMLNode* g = AddElement(node, u"Availabilities"_s, u"Availability"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"ObjectType"_s, objectType);
  AddIntegerItem(g, u"ObjectID"_s, objectID);
  AddDateTimeItem(g, u"Date"_s, date);
  AddStringItem(g, u"Availability"_s, availability);
  return g;
}

TXMLNode* TXJXSync::AddEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t player1ID) {
  TXMLNode* g = AddElement(node, u"Entries"_s, u"Entry"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"EventID"_s, eventID);
  AddIntegerItem(g, u"Player1ID"_s, player1ID);
  return g;
}

TXMLNode* TXJXSync::AddStageEntry(TXMLNode* node, int32_t id, int32_t stageID, int32_t entryID) {
  TXMLNode* g = AddElement(node, u"StageEntries"_s, u"StageEntry"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"StageID"_s, stageID);
  AddIntegerItem(g, u"EntryID"_s, entryID);
  return g;
}

TXMLNode* TXJXSync::AddTeamEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t teamID) {
  TXMLNode* g = AddElement(node, u"TeamEntries"_s, u"TeamEntry"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"EventID"_s, eventID);
  AddIntegerItem(g, u"TeamID"_s, teamID);
  return g;
}

TXMLNode* TXJXSync::AddEntryFormItem(TXMLNode* node, int32_t id, const QString& fieldName,
                                     int32_t fieldTypeID, bool required, Currency fee, int32_t displayOrder) {
  TXMLNode* g = AddElement(node, u"EntryFormItems"_s, u"EntryFormItem"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"FieldName"_s, fieldName);
  AddIntegerItem(g, u"FieldTypeID"_s, fieldTypeID);
  AddBooleanItem(g, u"Required"_s, required);
  AddFloatItem(g, u"Fee"_s, fee.ToDouble());
  AddIntegerItem(g, u"DisplayOrder"_s, displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddDraw(TXMLNode* node, int32_t id, int32_t eventID, const QString& name) {
  TXMLNode* g = AddElement(node, u"Draws"_s, u"Draw"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"EventID"_s, eventID);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID) {
  TXMLNode* g = AddElement(node, u"Matches"_s, u"Match"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"DrawID"_s, drawID);
  AddIntegerItem(g, u"PlanningID"_s, planningID);
  return g;
}

TXMLNode* TXJXSync::AddTeamMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID) {
  TXMLNode* g = AddElement(node, u"TeamMatches"_s, u"TeamMatch"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"DrawID"_s, drawID);
  AddIntegerItem(g, u"PlanningID"_s, planningID);
  return g;
}

TXMLNode* TXJXSync::AddTeamPlayer(TXMLNode* node, int32_t teamID, int32_t playerID) {
  TXMLNode* g = AddElement(node, u"TeamPlayers"_s, u"TeamPlayer"_s);
  AddIntegerItem(g, u"TeamID"_s, teamID);
  AddIntegerItem(g, u"PlayerID"_s, playerID);
  return g;
}

TXMLNode* TXJXSync::AddTeamPlayer(TXMLNode* node, int32_t teamID, const QString& playerMemberID) {
  TXMLNode* g = AddElement(node, u"TeamPlayers"_s, u"TeamPlayer"_s);
  AddIntegerItem(g, u"TeamID"_s, teamID);
  AddStringItem(g, u"PlayerMemberID"_s, playerMemberID);
  return g;
}

TXMLNode* TXJXSync::AddTeamStat(TXMLNode* node, int32_t drawID, int32_t teamID, int32_t matchesPlayed,
                                int32_t matchesWon) {
  TXMLNode* g = AddElement(node, u"TeamStats"_s, u"TeamStat"_s);
  AddIntegerItem(g, u"DrawID"_s, drawID);
  AddIntegerItem(g, u"TeamID"_s, teamID);
  AddIntegerItem(g, u"MatchesPlayed"_s, matchesPlayed);
  AddIntegerItem(g, u"MatchesWon"_s, matchesWon);
  return g;
}

TXMLNode* TXJXSync::AddPlayerMatch(TXMLNode* node, int32_t id, int32_t teamMatchID, int32_t matchTypeID,
                                   int32_t matchTypeNo) {
  TXMLNode* g = AddElement(node, u"PlayerMatches"_s, u"PlayerMatch"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"TeamMatchID"_s, teamMatchID);
  AddIntegerItem(g, u"MatchTypeID"_s, matchTypeID);
  AddIntegerItem(g, u"MatchTypeNo"_s, matchTypeNo);
  return g;
}

TXMLNode* TXJXSync::AddSet(TXMLNode* match, int32_t t1, int32_t t2, int32_t tieBreak) {
  TXMLNode* g = AddElement(match, u"Sets"_s, u"Set"_s);
  AddIntegerItem(g, u"T1"_s, t1);
  AddIntegerItem(g, u"T2"_s, t2);
  if (tieBreak >= 0)
    AddIntegerItem(g, u"TB"_s, tieBreak);
  return g;
}

TXMLNode* TXJXSync::AddLink(TXMLNode* node, int32_t id, int32_t drawID, int32_t position,
                            const QString& name) {
  TXMLNode* g = AddElement(node, u"Links"_s, u"Link"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"DrawID"_s, drawID);
  AddIntegerItem(g, u"Position"_s, position);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddPlayerPrizeMoney(TXMLNode* node, int32_t id, int32_t eventID, int32_t playerID,
                                        int32_t position1, int32_t position2, Currency amount) {
  TXMLNode* g = AddElement(node, u"PlayerPrizeMoneyList"_s, u"PlayerPrizeMoney"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"EventID"_s, eventID);
  AddIntegerItem(g, u"PlayerID"_s, playerID);
  AddIntegerItem(g, u"Position1"_s, position1);
  AddIntegerItem(g, u"Position2"_s, position2, 0);
  AddFloatItem(g, u"Amount"_s, amount.ToDouble(), 0.0);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlay(TXMLNode* node, int32_t id, TDateTime day, int32_t numRounds) {
  TXMLNode* g = AddElement(node, u"OrderOfPlays"_s, u"OOP"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddDateTimeItem(g, u"Day"_s, day);
  AddIntegerItem(g, u"NumRounds"_s, numRounds);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlayCourt(TXMLNode* node, int32_t orderOfPlayID, int32_t courtID,
                                        int32_t displayOrder) {
  TXMLNode* g = AddElement(node, u"OrderOfPlayCourts"_s, u"OOPCourt"_s);
  AddIntegerItem(g, u"OrderOfPlayID"_s, orderOfPlayID);
  AddIntegerItem(g, u"CourtID"_s, courtID);
  AddIntegerItem(g, u"DisplayOrder"_s, displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlayItem(TXMLNode* node, int32_t id, int32_t orderOfPlayID, int32_t courtID,
                                       int32_t typeID, int32_t round) {
  TXMLNode* g = AddElement(node, u"OrderOfPlayItems"_s, u"OOPItem"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"OrderOfPlayID"_s, orderOfPlayID);
  AddIntegerItem(g, u"CourtID"_s, courtID);
  AddIntegerItem(g, u"TypeID"_s, typeID);
  AddIntegerItem(g, u"Round"_s, round);
  return g;
}

TXMLNode* TXJXSync::AddFixtureTemplate(TXMLNode* node, int32_t id, const QString& name, int32_t drawSize,
                                       int32_t numRounds, int32_t numStages) {
  TXMLNode* g = AddElement(node, u"FixtureTemplates"_s, u"FixtureTemplate"_s);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  AddIntegerItem(g, u"DrawSize"_s, drawSize);
  AddIntegerItem(g, u"NumRounds"_s, numRounds);
  AddIntegerItem(g, u"NumStages"_s, numStages);
  return g;
}

TXMLNode* TXJXSync::AddFixtureTemplateItem(TXMLNode* node, int32_t templateID, int32_t id, int32_t round,
                                           int32_t matchOrder, int32_t matchNo, int32_t team1, int32_t team2,
                                           int32_t stage) {
  TXMLNode* g = AddElement(node, u"FixtureTemplateItems"_s, u"FixtureTemplateItem"_s);
  AddIntegerItem(g, u"TemplateID"_s, templateID);
  AddIntegerItem(g, u"ID"_s, id);
  AddIntegerItem(g, u"Round"_s, round);
  AddIntegerItem(g, u"MatchOrder"_s, matchOrder);
  AddIntegerItem(g, u"MatchNo"_s, matchNo);
  AddIntegerItem(g, u"Team1"_s, team1);
  AddIntegerItem(g, u"Team2"_s, team2);
  AddIntegerItem(g, u"Stage"_s, stage);
  return g;
}

TXMLNode* TXJXSync::AddFixture(TXMLNode* node, int32_t templateID, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, u"Fixtures"_s, u"Fixture"_s);
  AddIntegerItem(g, u"TemplateID"_s, templateID);
  AddIntegerItem(g, u"ID"_s, id);
  AddStringItem(g, u"Name"_s, name);
  return g;
}

TXMLNode* TXJXSync::AddFixtureItem(TXMLNode* node, int32_t fixtureID, int32_t round) {
  TXMLNode* g = AddElement(node, u"FixtureItems"_s, u"FixtureItem"_s);
  AddIntegerItem(g, u"FixtureID"_s, fixtureID);
  AddIntegerItem(g, u"Round"_s, round);
  return g;
}

TXMLNode* TXJXSync::AddSMSAccount(const QString& clientID, const QString& userName, const QString& password) {
  TXMLNode* g = AddElement(ActionNode(), {}, u"Account"_s);
  AddStringItem(g, u"ClientID"_s, clientID);
  AddStringItem(g, u"Username"_s, userName);
  AddStringItem(g, u"Password"_s, password);
  return g;
}

TXMLNode* TXJXSync::AddSMSMessage(const QString& originator, const QString& message,
                                  const QString& recipient) {
  TXMLNode* g = AddElement(ActionNode(), u"Messages"_s, u"Message"_s);
  AddStringItem(g, u"Originator"_s, originator);
  AddStringItem(g, u"Message"_s, message);
  AddStringItem(g, u"Recipient"_s, recipient);
  return g;
}

TXMLNode* TXJXSync::AddMessage(const QString& senderName, const QString& senderEmail,
                               const QString& recipientName, const QString& recipientEmail) {
  TXMLNode* g = AddElement(ActionNode(), u"Messages"_s, u"Message"_s);
  AddStringItem(g, u"Sender_Name"_s, senderName);
  AddStringItem(g, u"Sender_Email"_s, senderEmail);
  AddStringItem(g, u"Recipient_Name"_s, recipientName);
  AddStringItem(g, u"Recipient_Email"_s, recipientEmail);
  return g;
}

TXMLNode* TXJXSync::AddFile(const QString& fileName, int32_t fileType, const QString& fileCode,
                            QIODevice& data) {
  TXMLNode* g = AddElement(ActionNode(), u"Files"_s, u"File"_s);
  AddStringItem(g, u"Filename"_s, fileName);
  AddIntegerItem(g, u"FileType"_s, fileType);
  AddStringItem(g, u"FileCode"_s, fileCode);
  AddBinaryItem(g, u"Data"_s, data);
  return g;
}

TXMLNode* TXJXSync::AddFile(const QString& fileName, int32_t fileType, QIODevice& data) {
  return AddFile(fileName, fileType, QString(), data);
}

TXMLNode* TXJXSync::AddSpeedStatistic(int32_t matchID, const QString& memberID, TDateTime timeStamp,
                                      int32_t setNo, int32_t speed) {
  TXMLNode* g = AddElement(ActionNode(), u"Speeds"_s, u"Speed"_s);
  AddIntegerItem(g, u"MatchID"_s, matchID);
  AddStringItem(g, u"MemberID"_s, memberID);
  AddDateTimeItem(g, u"TimeStamp"_s, timeStamp);
  AddIntegerItem(g, u"SetNo"_s, setNo);
  AddIntegerItem(g, u"Speed"_s, speed);
  return g;
}
