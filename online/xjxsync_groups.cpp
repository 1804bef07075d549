// The data groups of synchronisation requests: one builder per kind of group, all on the
// one mechanism of AddElement, so the protocol's vocabulary reads as a table.
#include "online/xjxsync.h"

#include "foundation/xmlnode.h"

namespace {
inline QString S(const char16_t* text) {
  return QString::fromUtf16(text);
}
}  // namespace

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
  TXMLNode* g = AddElement(ActionNode(), S(u"Tournaments"), S(u"Tournament"));
  AddStringItem(g, S(u"XJXCode"), xjxCode);
  AddStringItem(g, S(u"Name"), name);
  AddIntegerItem(g, S(u"TypeID"), typeID);
  AddIntegerItem(g, S(u"CategoryID"), categoryID);
  AddIntegerItem(g, S(u"SportID"), sportID);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreData(const QString& code, const QString& tournamentCode,
                                     const QString& data) {
  TXMLNode* g = AddElement(ActionNode(), {}, S(u"Livescore"));
  AddStringItem(g, S(u"Code"), code);
  AddStringItem(g, S(u"TournamentCode"), tournamentCode);
  AddBinaryItem(g, S(u"Data"), data);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreData(const QString& code, const QString& tournamentCode, QIODevice& data) {
  TXMLNode* g = AddElement(ActionNode(), {}, S(u"Livescore"));
  AddStringItem(g, S(u"Code"), code);
  AddStringItem(g, S(u"TournamentCode"), tournamentCode);
  AddBinaryItem(g, S(u"Data"), data);
  return g;
}

TXMLNode* TXJXSync::AddLivescoreMatch(int32_t id) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Matches"), S(u"Match"));
  AddIntegerItem(g, S(u"ID"), id);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStat(TXMLNode* match, int32_t id, int32_t typeID, int32_t setNo,
                                          int32_t num, int32_t total, int32_t percentage) {
  TXMLNode* g = AddElement(match, S(u"Stats"), S(u"Stat"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"TypeID"), typeID);
  AddIntegerItem(g, S(u"SetNo"), setNo);
  AddIntegerItem(g, S(u"Num"), num);
  AddIntegerItem(g, S(u"Total"), total);
  AddIntegerItem(g, S(u"Percentage"), percentage);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatSet(TXMLNode* match, int32_t team1Points, int32_t team2Points,
                                             int32_t winner) {
  TXMLNode* g = AddElement(match, S(u"Sets"), S(u"Set"));
  AddIntegerItem(g, S(u"Team1Points"), team1Points);
  AddIntegerItem(g, S(u"Team2Points"), team2Points);
  AddIntegerItem(g, S(u"Winner"), winner);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatGame(TXMLNode* set, int32_t typeID, int32_t team1Points,
                                              int32_t team2Points, int32_t winner) {
  TXMLNode* g = AddElement(set, S(u"Games"), S(u"Game"));
  AddIntegerItem(g, S(u"TypeID"), typeID);
  AddIntegerItem(g, S(u"Team1Points"), team1Points);
  AddIntegerItem(g, S(u"Team2Points"), team2Points);
  AddIntegerItem(g, S(u"Winner"), winner);
  return g;
}

TXMLNode* TXJXSync::AddLiveScoreMatchStatScore(TXMLNode* game, int32_t team1Points, int32_t team2Points) {
  TXMLNode* g = AddElement(game, S(u"Scores"), S(u"Score"));
  AddIntegerItem(g, S(u"Team1Points"), team1Points);
  AddIntegerItem(g, S(u"Team2Points"), team2Points);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, S(u"Settings"), S(u"Setting"));
  AddIntegerItem(g, S(u"ID"), id);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, const QString& value) {
  TXMLNode* g = AddSetting(node, id);
  AddStringItem(g, S(u"Value"), value, false);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, int32_t value) {
  TXMLNode* g = AddSetting(node, id);
  AddIntegerItem(g, S(u"Value"), value);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, bool value) {
  TXMLNode* g = AddSetting(node, id);
  AddBooleanItem(g, S(u"Value"), value);
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, Currency value) {
  TXMLNode* g = AddSetting(node, id);
  AddFloatItem(g, S(u"Value"), value.ToDouble());
  return g;
}

TXMLNode* TXJXSync::AddSetting(TXMLNode* node, int32_t id, TDateTime value) {
  TXMLNode* g = AddSetting(node, id);
  AddDateTimeItem(g, S(u"Value"), value);
  return g;
}

TXMLNode* TXJXSync::AddProduct(TXMLNode* node, int32_t versionHi, int32_t versionLo, int32_t languageID) {
  TXMLNode* g = AddElement(node, {}, S(u"Product"));
  AddIntegerItem(g, S(u"VersionHi"), versionHi);
  AddIntegerItem(g, S(u"VersionLo"), versionLo);
  AddIntegerItem(g, S(u"LanguageID"), languageID);
  return g;
}

TXMLNode* TXJXSync::AddVenue(TXMLNode* node) {
  return AddElement(node, {}, S(u"Venue"));
}

TXMLNode* TXJXSync::AddContact(TXMLNode* node) {
  return AddElement(node, {}, S(u"Contact"));
}

TXMLNode* TXJXSync::AddReferee(TXMLNode* node) {
  return AddElement(node, {}, S(u"Referee"));
}

TXMLNode* TXJXSync::AddDay(TXMLNode* node, TDateTime date) {
  TXMLNode* g = AddElement(node, S(u"Days"), S(u"Day"));
  AddDateTimeItem(g, S(u"Date"), date);
  return g;
}

TXMLNode* TXJXSync::AddTime(TXMLNode* node, TDateTime date, TDateTime timeSlot) {
  TXMLNode* g = AddElement(node, S(u"TimeSlots"), S(u"TimeSlot"));
  AddDateTimeItem(g, S(u"Date"), date);
  AddTimeItem(g, S(u"TimeSlot"), timeSlot);
  return g;
}

TXMLNode* TXJXSync::AddLeagueType(TXMLNode* node, int32_t id, const QString& name, int32_t parentID,
                                  int32_t displayOrder) {
  TXMLNode* g = AddElement(node, S(u"LeagueTypes"), S(u"LeagueType"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  AddIntegerItem(g, S(u"ParentID"), parentID);
  AddIntegerItem(g, S(u"DisplayOrder"), displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddScoreSetting(TXMLNode* node, int32_t xjxID, const QString& name, bool isDefault) {
  TXMLNode* g = AddElement(node, S(u"ScoreSettings"), S(u"ScoreSetting"));
  AddIntegerItem(g, S(u"XJXID"), xjxID);
  AddStringItem(g, S(u"Name"), name);
  AddBooleanItem(g, S(u"Default"), isDefault);
  return g;
}

TXMLNode* TXJXSync::AddScoreSettingItem(TXMLNode* scoreSetting, int32_t matchTypeID, int32_t setTypeID,
                                        int32_t lastSetTypeID, int32_t maxSets) {
  TXMLNode* g = AddElement(scoreSetting, S(u"Items"), S(u"Item"));
  AddIntegerItem(g, S(u"MatchTypeID"), matchTypeID);
  AddIntegerItem(g, S(u"SetTypeID"), setTypeID);
  AddIntegerItem(g, S(u"LastSetTypeID"), lastSetTypeID);
  AddIntegerItem(g, S(u"MaxSets"), maxSets);
  return g;
}

TXMLNode* TXJXSync::AddEvent(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Events"), S(u"Event"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddStage(TXMLNode* node, int32_t id, const QString& name, int32_t stageTypeID) {
  TXMLNode* g = AddElement(node, S(u"Stages"), S(u"Stage"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  AddIntegerItem(g, S(u"StageTypeID"), stageTypeID);
  return g;
}

TXMLNode* TXJXSync::AddEventMatch(TXMLNode* node, int32_t eventID, int32_t matchTypeID, int32_t matchTypeNo,
                                  int32_t displayOrder) {
  TXMLNode* g = AddElement(node, S(u"EventMatches"), S(u"EventMatch"));
  AddIntegerItem(g, S(u"EventID"), eventID);
  AddIntegerItem(g, S(u"MatchTypeID"), matchTypeID);
  AddIntegerItem(g, S(u"MatchTypeNo"), matchTypeNo);
  AddIntegerItem(g, S(u"DisplayOrder"), displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddLocation(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Locations"), S(u"Location"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddCourt(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Courts"), S(u"Court"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddClub(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Clubs"), S(u"Club"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddTeam(TXMLNode* node, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Teams"), S(u"Team"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddPlayer(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, S(u"Players"), S(u"Player"));
  AddIntegerItem(g, S(u"ID"), id);
  return g;
}

TXMLNode* TXJXSync::AddPlayerMemberID(const QString& memberID) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Players"), S(u"Player"));
  AddStringItem(g, S(u"MemberID"), memberID);
  return g;
}

TXMLNode* TXJXSync::AddOfficial(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, S(u"Officials"), S(u"Official"));
  AddIntegerItem(g, S(u"ID"), id);
  return g;
}

TXMLNode* TXJXSync::AddTournamentDefinition(TXMLNode* node, int32_t id) {
  TXMLNode* g = AddElement(node, S(u"TournamentDefinitions"), S(u"TournamentDefinition"));
  AddIntegerItem(g, S(u"ID"), id);
  return g;
}

TXMLNode* TXJXSync::AddOffence(TXMLNode* node, int32_t id, int32_t playerID, int32_t offenceTypeID) {
  TXMLNode* g = AddElement(node, S(u"Offences"), S(u"Offence"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"PlayerID"), playerID);
  AddIntegerItem(g, S(u"OffenceTypeID"), offenceTypeID);
  return g;
}

TXMLNode* TXJXSync::AddMatchWarning(TXMLNode* node, int32_t id, int32_t playerID, int32_t matchID) {
  TXMLNode* g = AddElement(node, S(u"MatchWarnings"), S(u"MatchWarning"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"PlayerID"), playerID);
  AddIntegerItem(g, S(u"MatchID"), matchID);
  return g;
}

TXMLNode* TXJXSync::AddPayment(TXMLNode* node, int32_t id, int32_t playerID, Currency amount) {
  TXMLNode* g = AddElement(node, S(u"Payments"), S(u"Payment"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"PlayerID"), playerID);
  AddFloatItem(g, S(u"Amount"), amount.ToDouble(), 0.0);
  return g;
}

TXMLNode* TXJXSync::AddUsageLog(TXMLNode* node, int32_t id, int32_t productVersion, int32_t productSubversion,
                                const QString& machineID, const QString& computerName,
                                const QString& userName) {
  TXMLNode* g = AddElement(node, S(u"UsageLog"), S(u"Log"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"ProductVersion"), productVersion);
  AddIntegerItem(g, S(u"ProductSubversion"), productSubversion);
  AddStringItem(g, S(u"MachineID"), machineID);
  AddStringItem(g, S(u"ComputerName"), computerName);
  AddStringItem(g, S(u"UserName"), userName);
  return g;
}

TXMLNode* TXJXSync::AddHeadToHead_Single(int32_t id, const QString& t1p1MemberID,
                                         const QString& t2p1MemberID) {
  TXMLNode* g = AddElement(ActionNode(), S(u"HeadToHeadList"), S(u"HeadToHead"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"T1P1MemberID"), t1p1MemberID);
  AddStringItem(g, S(u"T2P1MemberID"), t2p1MemberID);
  return g;
}

TXMLNode* TXJXSync::AddHeadToHead_Double(int32_t id, const QString& t1p1MemberID, const QString& t1p2MemberID,
                                         const QString& t2p1MemberID, const QString& t2p2MemberID) {
  TXMLNode* g = AddElement(ActionNode(), S(u"HeadToHeadList"), S(u"HeadToHead"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"T1P1MemberID"), t1p1MemberID);
  AddStringItem(g, S(u"T1P2MemberID"), t1p2MemberID);
  AddStringItem(g, S(u"T2P1MemberID"), t2p1MemberID);
  AddStringItem(g, S(u"T2P2MemberID"), t2p2MemberID);
  return g;
}

TXMLNode* TXJXSync::AddProfileEntry(int32_t id, const QString& p1MemberID, const QString& p2MemberID) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Entries"), S(u"Entry"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"P1MemberID"), p1MemberID);
  AddStringItem(g, S(u"P2MemberID"), p2MemberID);
  return g;
}

TXMLNode* TXJXSync::AddAvailability(TXMLNode* node, int32_t id, int32_t objectType, int32_t objectID,
                                    TDateTime date, const QString& availability) {
  TXMLNode* g = AddElement(node, S(u"Availabilities"), S(u"Availability"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"ObjectType"), objectType);
  AddIntegerItem(g, S(u"ObjectID"), objectID);
  AddDateTimeItem(g, S(u"Date"), date);
  AddStringItem(g, S(u"Availability"), availability);
  return g;
}

TXMLNode* TXJXSync::AddEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t player1ID) {
  TXMLNode* g = AddElement(node, S(u"Entries"), S(u"Entry"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"EventID"), eventID);
  AddIntegerItem(g, S(u"Player1ID"), player1ID);
  return g;
}

TXMLNode* TXJXSync::AddStageEntry(TXMLNode* node, int32_t id, int32_t stageID, int32_t entryID) {
  TXMLNode* g = AddElement(node, S(u"StageEntries"), S(u"StageEntry"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"StageID"), stageID);
  AddIntegerItem(g, S(u"EntryID"), entryID);
  return g;
}

TXMLNode* TXJXSync::AddTeamEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t teamID) {
  TXMLNode* g = AddElement(node, S(u"TeamEntries"), S(u"TeamEntry"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"EventID"), eventID);
  AddIntegerItem(g, S(u"TeamID"), teamID);
  return g;
}

TXMLNode* TXJXSync::AddEntryFormItem(TXMLNode* node, int32_t id, const QString& fieldName,
                                     int32_t fieldTypeID, bool required, Currency fee, int32_t displayOrder) {
  TXMLNode* g = AddElement(node, S(u"EntryFormItems"), S(u"EntryFormItem"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"FieldName"), fieldName);
  AddIntegerItem(g, S(u"FieldTypeID"), fieldTypeID);
  AddBooleanItem(g, S(u"Required"), required);
  AddFloatItem(g, S(u"Fee"), fee.ToDouble());
  AddIntegerItem(g, S(u"DisplayOrder"), displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddDraw(TXMLNode* node, int32_t id, int32_t eventID, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Draws"), S(u"Draw"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"EventID"), eventID);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID) {
  TXMLNode* g = AddElement(node, S(u"Matches"), S(u"Match"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"DrawID"), drawID);
  AddIntegerItem(g, S(u"PlanningID"), planningID);
  return g;
}

TXMLNode* TXJXSync::AddTeamMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID) {
  TXMLNode* g = AddElement(node, S(u"TeamMatches"), S(u"TeamMatch"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"DrawID"), drawID);
  AddIntegerItem(g, S(u"PlanningID"), planningID);
  return g;
}

TXMLNode* TXJXSync::AddTeamPlayer(TXMLNode* node, int32_t teamID, int32_t playerID) {
  TXMLNode* g = AddElement(node, S(u"TeamPlayers"), S(u"TeamPlayer"));
  AddIntegerItem(g, S(u"TeamID"), teamID);
  AddIntegerItem(g, S(u"PlayerID"), playerID);
  return g;
}

TXMLNode* TXJXSync::AddTeamPlayer(TXMLNode* node, int32_t teamID, const QString& playerMemberID) {
  TXMLNode* g = AddElement(node, S(u"TeamPlayers"), S(u"TeamPlayer"));
  AddIntegerItem(g, S(u"TeamID"), teamID);
  AddStringItem(g, S(u"PlayerMemberID"), playerMemberID);
  return g;
}

TXMLNode* TXJXSync::AddTeamStat(TXMLNode* node, int32_t drawID, int32_t teamID, int32_t matchesPlayed,
                                int32_t matchesWon) {
  TXMLNode* g = AddElement(node, S(u"TeamStats"), S(u"TeamStat"));
  AddIntegerItem(g, S(u"DrawID"), drawID);
  AddIntegerItem(g, S(u"TeamID"), teamID);
  AddIntegerItem(g, S(u"MatchesPlayed"), matchesPlayed);
  AddIntegerItem(g, S(u"MatchesWon"), matchesWon);
  return g;
}

TXMLNode* TXJXSync::AddPlayerMatch(TXMLNode* node, int32_t id, int32_t teamMatchID, int32_t matchTypeID,
                                   int32_t matchTypeNo) {
  TXMLNode* g = AddElement(node, S(u"PlayerMatches"), S(u"PlayerMatch"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"TeamMatchID"), teamMatchID);
  AddIntegerItem(g, S(u"MatchTypeID"), matchTypeID);
  AddIntegerItem(g, S(u"MatchTypeNo"), matchTypeNo);
  return g;
}

TXMLNode* TXJXSync::AddSet(TXMLNode* match, int32_t t1, int32_t t2, int32_t tieBreak) {
  TXMLNode* g = AddElement(match, S(u"Sets"), S(u"Set"));
  AddIntegerItem(g, S(u"T1"), t1);
  AddIntegerItem(g, S(u"T2"), t2);
  if (tieBreak >= 0)
    AddIntegerItem(g, S(u"TB"), tieBreak);
  return g;
}

TXMLNode* TXJXSync::AddLink(TXMLNode* node, int32_t id, int32_t drawID, int32_t position,
                            const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Links"), S(u"Link"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"DrawID"), drawID);
  AddIntegerItem(g, S(u"Position"), position);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddPlayerPrizeMoney(TXMLNode* node, int32_t id, int32_t eventID, int32_t playerID,
                                        int32_t position1, int32_t position2, Currency amount) {
  TXMLNode* g = AddElement(node, S(u"PlayerPrizeMoneyList"), S(u"PlayerPrizeMoney"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"EventID"), eventID);
  AddIntegerItem(g, S(u"PlayerID"), playerID);
  AddIntegerItem(g, S(u"Position1"), position1);
  AddIntegerItem(g, S(u"Position2"), position2, 0);
  AddFloatItem(g, S(u"Amount"), amount.ToDouble(), 0.0);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlay(TXMLNode* node, int32_t id, TDateTime day, int32_t numRounds) {
  TXMLNode* g = AddElement(node, S(u"OrderOfPlays"), S(u"OOP"));
  AddIntegerItem(g, S(u"ID"), id);
  AddDateTimeItem(g, S(u"Day"), day);
  AddIntegerItem(g, S(u"NumRounds"), numRounds);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlayCourt(TXMLNode* node, int32_t orderOfPlayID, int32_t courtID,
                                        int32_t displayOrder) {
  TXMLNode* g = AddElement(node, S(u"OrderOfPlayCourts"), S(u"OOPCourt"));
  AddIntegerItem(g, S(u"OrderOfPlayID"), orderOfPlayID);
  AddIntegerItem(g, S(u"CourtID"), courtID);
  AddIntegerItem(g, S(u"DisplayOrder"), displayOrder);
  return g;
}

TXMLNode* TXJXSync::AddOrderOfPlayItem(TXMLNode* node, int32_t id, int32_t orderOfPlayID, int32_t courtID,
                                       int32_t typeID, int32_t round) {
  TXMLNode* g = AddElement(node, S(u"OrderOfPlayItems"), S(u"OOPItem"));
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"OrderOfPlayID"), orderOfPlayID);
  AddIntegerItem(g, S(u"CourtID"), courtID);
  AddIntegerItem(g, S(u"TypeID"), typeID);
  AddIntegerItem(g, S(u"Round"), round);
  return g;
}

TXMLNode* TXJXSync::AddFixtureTemplate(TXMLNode* node, int32_t id, const QString& name, int32_t drawSize,
                                       int32_t numRounds, int32_t numStages) {
  TXMLNode* g = AddElement(node, S(u"FixtureTemplates"), S(u"FixtureTemplate"));
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  AddIntegerItem(g, S(u"DrawSize"), drawSize);
  AddIntegerItem(g, S(u"NumRounds"), numRounds);
  AddIntegerItem(g, S(u"NumStages"), numStages);
  return g;
}

TXMLNode* TXJXSync::AddFixtureTemplateItem(TXMLNode* node, int32_t templateID, int32_t id, int32_t round,
                                           int32_t matchOrder, int32_t matchNo, int32_t team1, int32_t team2,
                                           int32_t stage) {
  TXMLNode* g = AddElement(node, S(u"FixtureTemplateItems"), S(u"FixtureTemplateItem"));
  AddIntegerItem(g, S(u"TemplateID"), templateID);
  AddIntegerItem(g, S(u"ID"), id);
  AddIntegerItem(g, S(u"Round"), round);
  AddIntegerItem(g, S(u"MatchOrder"), matchOrder);
  AddIntegerItem(g, S(u"MatchNo"), matchNo);
  AddIntegerItem(g, S(u"Team1"), team1);
  AddIntegerItem(g, S(u"Team2"), team2);
  AddIntegerItem(g, S(u"Stage"), stage);
  return g;
}

TXMLNode* TXJXSync::AddFixture(TXMLNode* node, int32_t templateID, int32_t id, const QString& name) {
  TXMLNode* g = AddElement(node, S(u"Fixtures"), S(u"Fixture"));
  AddIntegerItem(g, S(u"TemplateID"), templateID);
  AddIntegerItem(g, S(u"ID"), id);
  AddStringItem(g, S(u"Name"), name);
  return g;
}

TXMLNode* TXJXSync::AddFixtureItem(TXMLNode* node, int32_t fixtureID, int32_t round) {
  TXMLNode* g = AddElement(node, S(u"FixtureItems"), S(u"FixtureItem"));
  AddIntegerItem(g, S(u"FixtureID"), fixtureID);
  AddIntegerItem(g, S(u"Round"), round);
  return g;
}

TXMLNode* TXJXSync::AddSMSAccount(const QString& clientID, const QString& userName, const QString& password) {
  TXMLNode* g = AddElement(ActionNode(), {}, S(u"Account"));
  AddStringItem(g, S(u"ClientID"), clientID);
  AddStringItem(g, S(u"Username"), userName);
  AddStringItem(g, S(u"Password"), password);
  return g;
}

TXMLNode* TXJXSync::AddSMSMessage(const QString& originator, const QString& message,
                                  const QString& recipient) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Messages"), S(u"Message"));
  AddStringItem(g, S(u"Originator"), originator);
  AddStringItem(g, S(u"Message"), message);
  AddStringItem(g, S(u"Recipient"), recipient);
  return g;
}

TXMLNode* TXJXSync::AddMessage(const QString& senderName, const QString& senderEmail,
                               const QString& recipientName, const QString& recipientEmail) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Messages"), S(u"Message"));
  AddStringItem(g, S(u"Sender_Name"), senderName);
  AddStringItem(g, S(u"Sender_Email"), senderEmail);
  AddStringItem(g, S(u"Recipient_Name"), recipientName);
  AddStringItem(g, S(u"Recipient_Email"), recipientEmail);
  return g;
}

TXMLNode* TXJXSync::AddFile(const QString& fileName, int32_t fileType, const QString& fileCode,
                            QIODevice& data) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Files"), S(u"File"));
  AddStringItem(g, S(u"Filename"), fileName);
  AddIntegerItem(g, S(u"FileType"), fileType);
  AddStringItem(g, S(u"FileCode"), fileCode);
  AddBinaryItem(g, S(u"Data"), data);
  return g;
}

TXMLNode* TXJXSync::AddFile(const QString& fileName, int32_t fileType, QIODevice& data) {
  return AddFile(fileName, fileType, QString(), data);
}

TXMLNode* TXJXSync::AddSpeedStatistic(int32_t matchID, const QString& memberID, TDateTime timeStamp,
                                      int32_t setNo, int32_t speed) {
  TXMLNode* g = AddElement(ActionNode(), S(u"Speeds"), S(u"Speed"));
  AddIntegerItem(g, S(u"MatchID"), matchID);
  AddStringItem(g, S(u"MemberID"), memberID);
  AddDateTimeItem(g, S(u"TimeStamp"), timeStamp);
  AddIntegerItem(g, S(u"SetNo"), setNo);
  AddIntegerItem(g, S(u"Speed"), speed);
  return g;
}
