#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/korvelxml.h"

#include <QString>
#include <cstdint>

class IModelNotifier;
class ISyncTransport;
class QIODevice;
class TXMLNode;

// Results of Synchronize beside the transport's own codes.
enum : int32_t {
  syncOk = 0,
  syncNoResultGroup = 100,  // the reply holds no result group
  syncServerError = 200,    // the platform refused: ResultID and ResultMessage say why
};

// One request to the online platform and, after Synchronize, its reply. The envelope is
// the KORVELXML root with a Header/Version group and an Action group named after the
// action; everything a request carries goes below the Action group, in the order added.
// One thread at a time uses an object; each request object is filled, sent once and freed.
class TXJXSync : public TKorvelXml {
 public:
  static constexpr int32_t DefaultTimeout = 600000;

  // Null: the program's default transport.
  explicit TXJXSync(const QString& action, ISyncTransport* transport = nullptr);

  QString ResultMessage;
  int32_t ResultID = 0;
  int32_t ProxyPort = 0;
  uint32_t Timeout = DefaultTimeout;
  QString ProxyServer;
  TXMLNode* XmlHeader = nullptr;
  TXMLNode* XmlAction = nullptr;

  // Clears the document and writes the envelope for the action.
  void Init(const QString& action);

  TXMLNode* AddActionData(const QString& name, const QString& value);  // nothing when empty
  TXMLNode* AddActionData(const QString& name, int32_t value);
  TXMLNode* AddActionData(const QString& name, TDateTime value);  // nothing for 0
  TXMLNode* AddActionData(const QString& name, bool value);
  // Rules out the pointer-to-bool conversion of a string literal.
  TXMLNode* AddActionData(const QString& name, const char* value) = delete;
  TXMLNode* AddActionProductInfo(int32_t organizationID, int32_t productGroupID, int32_t sportID,
                                 int32_t versionHi, int32_t versionLo, int32_t buildNumberHi,
                                 int32_t buildNumberLo, int32_t languageID);
  TXMLNode* AddLogin(const QString& userName, const QString& password);

  // Sends the document (which is then cleared) and loads the reply in its place; 0, 100,
  // 200 or the transport's code.
  int32_t Synchronize();
  // The reply's first group, or none.
  TXMLNode* ResultNode() const;
  // Action/Tournaments/Tournament of the request, or none; raises without Action group.
  TXMLNode* TournamentNode() const;
  // The error box for ResultID. The organization adds its own lines to some texts.
  void ShowResultError(IModelNotifier& notifier, int32_t organization) const;
  static QString ResultErrorText(int32_t resultID, const QString& resultMessage, int32_t organization);

  // The Action group; raises "No Action Node" without one (after Synchronize, say).
  TXMLNode* ActionNode() const;

  // ---- data groups (xjxsync_groups.cpp) ----------------------------------------------------
  // Parent A: the Action group; N: the tournament node (or any node the caller passes);
  // G: a group another builder returned. Each returns the new element group.
  TXMLNode* AddTournament(const QString& xjxCode, const QString& name, int32_t typeID, int32_t categoryID,
                          int32_t sportID);
  TXMLNode* AddLivescoreData(const QString& code, const QString& tournamentCode, const QString& data);
  TXMLNode* AddLivescoreData(const QString& code, const QString& tournamentCode, QIODevice& data);
  TXMLNode* AddLivescoreMatch(int32_t id);
  TXMLNode* AddLiveScoreMatchStat(TXMLNode* match, int32_t id, int32_t typeID, int32_t setNo, int32_t num,
                                  int32_t total, int32_t percentage);
  TXMLNode* AddLiveScoreMatchStatSet(TXMLNode* match, int32_t team1Points, int32_t team2Points,
                                     int32_t winner);
  TXMLNode* AddLiveScoreMatchStatGame(TXMLNode* set, int32_t typeID, int32_t team1Points, int32_t team2Points,
                                      int32_t winner);
  TXMLNode* AddLiveScoreMatchStatScore(TXMLNode* game, int32_t team1Points, int32_t team2Points);
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, const QString& value);  // Value always written
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, int32_t value);
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, bool value);
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, Currency value);
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, TDateTime value);  // no Value for 0
  TXMLNode* AddSetting(TXMLNode* node, int32_t id);
  TXMLNode* AddSetting(TXMLNode* node, int32_t id, const char* value) = delete;
  TXMLNode* AddProduct(TXMLNode* node, int32_t versionHi, int32_t versionLo, int32_t languageID);
  TXMLNode* AddVenue(TXMLNode* node);
  TXMLNode* AddContact(TXMLNode* node);
  TXMLNode* AddReferee(TXMLNode* node);
  TXMLNode* AddDay(TXMLNode* node, TDateTime date);
  TXMLNode* AddTime(TXMLNode* node, TDateTime date, TDateTime timeSlot);
  TXMLNode* AddLeagueType(TXMLNode* node, int32_t id, const QString& name, int32_t parentID,
                          int32_t displayOrder);
  TXMLNode* AddScoreSetting(TXMLNode* node, int32_t xjxID, const QString& name, bool isDefault);
  TXMLNode* AddScoreSettingItem(TXMLNode* scoreSetting, int32_t matchTypeID, int32_t setTypeID,
                                int32_t lastSetTypeID, int32_t maxSets);
  TXMLNode* AddEvent(TXMLNode* node, int32_t id, const QString& name);
  TXMLNode* AddStage(TXMLNode* node, int32_t id, const QString& name, int32_t stageTypeID);
  TXMLNode* AddEventMatch(TXMLNode* node, int32_t eventID, int32_t matchTypeID, int32_t matchTypeNo,
                          int32_t displayOrder);
  TXMLNode* AddLocation(TXMLNode* node, int32_t id, const QString& name);
  TXMLNode* AddCourt(TXMLNode* node, int32_t id, const QString& name);
  TXMLNode* AddClub(TXMLNode* node, int32_t id, const QString& name);
  TXMLNode* AddTeam(TXMLNode* node, int32_t id, const QString& name);
  TXMLNode* AddPlayer(TXMLNode* node, int32_t id);
  TXMLNode* AddPlayerMemberID(const QString& memberID);
  TXMLNode* AddOfficial(TXMLNode* node, int32_t id);
  TXMLNode* AddTournamentDefinition(TXMLNode* node, int32_t id);
  TXMLNode* AddOffence(TXMLNode* node, int32_t id, int32_t playerID, int32_t offenceTypeID);
  TXMLNode* AddMatchWarning(TXMLNode* node, int32_t id, int32_t playerID, int32_t matchID);
  TXMLNode* AddPayment(TXMLNode* node, int32_t id, int32_t playerID, Currency amount);
  TXMLNode* AddUsageLog(TXMLNode* node, int32_t id, int32_t productVersion, int32_t productSubversion,
                        const QString& machineID, const QString& computerName, const QString& userName);
  TXMLNode* AddHeadToHead_Single(int32_t id, const QString& t1p1MemberID, const QString& t2p1MemberID);
  TXMLNode* AddHeadToHead_Double(int32_t id, const QString& t1p1MemberID, const QString& t1p2MemberID,
                                 const QString& t2p1MemberID, const QString& t2p2MemberID);
  TXMLNode* AddProfileEntry(int32_t id, const QString& p1MemberID, const QString& p2MemberID);
  TXMLNode* AddAvailability(TXMLNode* node, int32_t id, int32_t objectType, int32_t objectID, TDateTime date,
                            const QString& availability);
  TXMLNode* AddEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t player1ID);
  TXMLNode* AddStageEntry(TXMLNode* node, int32_t id, int32_t stageID, int32_t entryID);
  TXMLNode* AddTeamEntry(TXMLNode* node, int32_t id, int32_t eventID, int32_t teamID);
  TXMLNode* AddEntryFormItem(TXMLNode* node, int32_t id, const QString& fieldName, int32_t fieldTypeID,
                             bool required, Currency fee, int32_t displayOrder);
  TXMLNode* AddDraw(TXMLNode* node, int32_t id, int32_t eventID, const QString& name);
  TXMLNode* AddMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID);
  TXMLNode* AddTeamMatch(TXMLNode* node, int32_t id, int32_t drawID, int32_t planningID);
  TXMLNode* AddTeamPlayer(TXMLNode* node, int32_t teamID, int32_t playerID);
  TXMLNode* AddTeamPlayer(TXMLNode* node, int32_t teamID, const QString& playerMemberID);
  TXMLNode* AddTeamStat(TXMLNode* node, int32_t drawID, int32_t teamID, int32_t matchesPlayed,
                        int32_t matchesWon);
  TXMLNode* AddPlayerMatch(TXMLNode* node, int32_t id, int32_t teamMatchID, int32_t matchTypeID,
                           int32_t matchTypeNo);
  TXMLNode* AddSet(TXMLNode* match, int32_t t1, int32_t t2, int32_t tieBreak);  // TB only when >= 0
  TXMLNode* AddLink(TXMLNode* node, int32_t id, int32_t drawID, int32_t position, const QString& name);
  TXMLNode* AddPlayerPrizeMoney(TXMLNode* node, int32_t id, int32_t eventID, int32_t playerID,
                                int32_t position1, int32_t position2, Currency amount);
  TXMLNode* AddOrderOfPlay(TXMLNode* node, int32_t id, TDateTime day, int32_t numRounds);
  TXMLNode* AddOrderOfPlayCourt(TXMLNode* node, int32_t orderOfPlayID, int32_t courtID, int32_t displayOrder);
  TXMLNode* AddOrderOfPlayItem(TXMLNode* node, int32_t id, int32_t orderOfPlayID, int32_t courtID,
                               int32_t typeID, int32_t round);
  TXMLNode* AddFixtureTemplate(TXMLNode* node, int32_t id, const QString& name, int32_t drawSize,
                               int32_t numRounds, int32_t numStages);
  TXMLNode* AddFixtureTemplateItem(TXMLNode* node, int32_t templateID, int32_t id, int32_t round,
                                   int32_t matchOrder, int32_t matchNo, int32_t team1, int32_t team2,
                                   int32_t stage);
  TXMLNode* AddFixture(TXMLNode* node, int32_t templateID, int32_t id, const QString& name);
  TXMLNode* AddFixtureItem(TXMLNode* node, int32_t fixtureID, int32_t round);
  TXMLNode* AddSMSAccount(const QString& clientID, const QString& userName, const QString& password);
  TXMLNode* AddSMSMessage(const QString& originator, const QString& message, const QString& recipient);
  TXMLNode* AddMessage(const QString& senderName, const QString& senderEmail, const QString& recipientName,
                       const QString& recipientEmail);
  // Data: the stream's bytes from its current position to its end.
  TXMLNode* AddFile(const QString& fileName, int32_t fileType, const QString& fileCode, QIODevice& data);
  TXMLNode* AddFile(const QString& fileName, int32_t fileType, QIODevice& data);
  TXMLNode* AddSpeedStatistic(int32_t matchID, const QString& memberID, TDateTime timeStamp, int32_t setNo,
                              int32_t speed);

 private:
  // The one mechanism of every builder: the list group below the parent (the first of that
  // name, created at the end when missing), then a new element group at the end of it. An
  // empty list name adds the element group directly to the parent.
  TXMLNode* AddElement(TXMLNode* parent, const QString& listName, const QString& elementName);

  ISyncTransport* FTransport;
};
