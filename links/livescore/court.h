#pragma once

#include "foundation/datetime.h"
#include "links/livescore/playercodes.h"
#include "links/livescore/set.h"
#include "links/livescore/statistic.h"
#include "links/threadsafecollectionitem.h"

#include <QString>
#include <cstdint>

class IClock;
class QDomNode;
class TLivescoreXml;
class TXMLNode;

namespace livescore {

// An official of the match on a court.
struct TCourtOfficial {
  QString MemberID;
  QString Name;  // last name
  QString FirstName;
  QString Country;         // country code
  int32_t NameTypeID = 0;  // 1 Asian name order, 0 western
};

// What a court knows of one side apart from its players.
struct TCourtTeam {
  QString Name;
  QString Flag;     // country code
  QString Country;  // country name
  int32_t XJXID = 0;
  int32_t Points = 0;  // team points of a team match
  int32_t Seed1 = 0;
  int32_t Seed2 = 0;
  int32_t InitScore = 0;  // the score the match starts from
};

// One player of a side. Player 3 of a side exists only while its XJXID is not 0.
struct TCourtPlayer {
  int32_t NameTypeID = 0;  // 1 Asian name order, 0 western
  QString Number;          // back number
  QString FirstName;
  QString LastName;
  QString MiddleName;
  QString Flag;     // country code
  QString Country;  // country name
  int32_t XJXID = 0;
  QString MemberID;
  QString ForeignID;
  QString Club;
};

// The values of a live-score court, kept apart from its lock and its owned objects so that a
// court copies by plain assignment.
struct TCourtValues {
  int32_t ID = 0;  // the planner's court id
  QString Code;    // the court's code at the court controller
  int32_t SportID = 0;
  int32_t MatchID = 0;  // -1 or 0: no match
  int32_t TeamMatchID = 0;
  int32_t MatchNr = 0;
  TDateTime HeartBeatTimeStamp = 0;
  int32_t HeartBeatCounter = 0;
  TDateTime TimeStamp = 0;
  bool TimeStampChanged = false;
  int32_t PacketID = 0;
  int32_t MatchState = 0;  // at least 1 while a match is on the court
  int32_t DialogState = 0;
  int32_t State = 0;
  int32_t ViewState = 0;
  QString DeviceCode;
  QString DefaultDeviceCode;
  bool PublishToInternet = true;
  QString Name;
  QString TournamentName;
  QString TournamentCode;
  QString TournamentLink;
  QString Round;  // round name of the match
  TDateTime PlannedTime = 0;
  TDateTime StartTime = 0;
  TDateTime EndTime = 0;
  QString TripleServiceOrder;  // comma-separated player codes
  int32_t Team1ChallengesRemaining = 0;
  int32_t Team2ChallengesRemaining = 0;
  TDateTime LocalStartTime = 0;
  QString Event;
  QString Draw;
  int32_t EventGender = 0;  // 1 men, 2 women, 3 mixed
  TCourtOfficial Officials[2];
  TCourtTeam Teams[2];
  TCourtPlayer Players[2][3];
  int32_t Winner = 0;  // 0 none, 1, 2, 3 a draw
  int32_t WinnerScoreStatus = 0;
  bool TenMinuteRuleActive = false;
  int32_t Duration = 0;  // whole minutes
  bool SecondService = false;
  int32_t ShuttlesUsed = 0;
  bool BallInPlay = false;
  bool UseBallInPlay = false;
  TCameraPosition CameraPosition = cpLeft;
  bool Printed = false;
  bool Uploaded = false;

  // Not streamed.
  int32_t BestOfSets = 3;
  int32_t SetFormat = 1;
  int32_t LastSetFormat = 1;
  int32_t GameFormat = 1;  // 308: doubles serve in the fixed TripleServiceOrder
  int32_t Service = 0;     // the server's player code
  int32_t Receiver = 0;
  QString FileName;  // the file the court was last loaded from

 protected:
  int32_t FEventType = 0;  // 1 singles, 2 doubles, 3 triples
  bool FDoubleEvent = false;
};

// Named accessors of one official, one side, one player: the property names the links use.
#define LIVESCORE_TEXT_PROPERTY(Prop, Field) \
  const QString& Prop() const {              \
    return Field;                            \
  }                                          \
  void Set##Prop(const QString& value) {     \
    Field = value;                           \
  }
#define LIVESCORE_INT_PROPERTY(Prop, Field) \
  int32_t Prop() const {                    \
    return Field;                           \
  }                                         \
  void Set##Prop(int32_t value) {           \
    Field = value;                          \
  }
#define LIVESCORE_OFFICIAL_PROPERTIES(N)                                       \
  LIVESCORE_TEXT_PROPERTY(Official##N##MemberID, Officials[N - 1].MemberID)    \
  LIVESCORE_TEXT_PROPERTY(Official##N##Name, Officials[N - 1].Name)            \
  LIVESCORE_TEXT_PROPERTY(Official##N##FirstName, Officials[N - 1].FirstName)  \
  LIVESCORE_TEXT_PROPERTY(Official##N##Country, Officials[N - 1].Country)      \
  LIVESCORE_INT_PROPERTY(Official##N##NameTypeID, Officials[N - 1].NameTypeID) \
  bool Official##N##AsianName() const {                                        \
    return OfficialAsianName(N);                                               \
  }                                                                            \
  void SetOfficial##N##AsianName(bool value) {                                 \
    SetOfficialAsianName(N, value);                                            \
  }                                                                            \
  QString FormatOfficial##N##Name() const {                                    \
    return FormatOfficialName(N);                                              \
  }
#define LIVESCORE_TEAM_PROPERTIES(T)                                 \
  LIVESCORE_TEXT_PROPERTY(Team##T, Teams[T - 1].Name)                \
  LIVESCORE_TEXT_PROPERTY(Team##T##Flag, Teams[T - 1].Flag)          \
  LIVESCORE_TEXT_PROPERTY(Team##T##Country, Teams[T - 1].Country)    \
  LIVESCORE_INT_PROPERTY(Team##T##XJXID, Teams[T - 1].XJXID)         \
  LIVESCORE_INT_PROPERTY(Team##T##Points, Teams[T - 1].Points)       \
  LIVESCORE_INT_PROPERTY(Team##T##Seed1, Teams[T - 1].Seed1)         \
  LIVESCORE_INT_PROPERTY(Team##T##Seed2, Teams[T - 1].Seed2)         \
  LIVESCORE_INT_PROPERTY(Team##T##InitScore, Teams[T - 1].InitScore) \
  QString Team##T##Seed() const {                                    \
    return TeamSeed(T);                                              \
  }                                                                  \
  QString FormatTeam##T##Doubles(int maxLength) const {              \
    return FormatTeamDoubles(T, maxLength);                          \
  }                                                                  \
  QString FormatTeam##T##Triples(int maxLength) const {              \
    return FormatTeamTriples(T, maxLength);                          \
  }
#define LIVESCORE_PLAYER_PROPERTIES(T, P)                                                   \
  QString Team##T##Player##P##Name() const {                                                \
    return PlayerName(T, P);                                                                \
  }                                                                                         \
  QString Team##T##Player##P##NameCasual() const {                                          \
    return PlayerNameCasual(T, P);                                                          \
  }                                                                                         \
  QString Team##T##Player##P##NameCasualFlag() const {                                      \
    return PlayerNameCasualFlag(T, P);                                                      \
  }                                                                                         \
  QString Team##T##Player##P##Initial() const {                                             \
    return PlayerInitial(T, P);                                                             \
  }                                                                                         \
  bool Team##T##Player##P##AsianName() const {                                              \
    return PlayerAsianName(T, P);                                                           \
  }                                                                                         \
  void SetTeam##T##Player##P##AsianName(bool value) {                                       \
    SetPlayerAsianName(T, P, value);                                                        \
  }                                                                                         \
  LIVESCORE_INT_PROPERTY(Team##T##Player##P##NameTypeID, Players[T - 1][P - 1].NameTypeID)  \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##Number, Players[T - 1][P - 1].Number)         \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##FirstName, Players[T - 1][P - 1].FirstName)   \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##LastName, Players[T - 1][P - 1].LastName)     \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##MiddleName, Players[T - 1][P - 1].MiddleName) \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##Flag, Players[T - 1][P - 1].Flag)             \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##Country, Players[T - 1][P - 1].Country)       \
  LIVESCORE_INT_PROPERTY(Team##T##Player##P##XJXID, Players[T - 1][P - 1].XJXID)            \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##MemberID, Players[T - 1][P - 1].MemberID)     \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##ForeignID, Players[T - 1][P - 1].ForeignID)   \
  LIVESCORE_TEXT_PROPERTY(Team##T##Player##P##Club, Players[T - 1][P - 1].Club)             \
  QString FormatTeam##T##Player##P##NameCasual(int maxLength) const {                       \
    return FormatPlayerNameCasual(T, P, maxLength);                                         \
  }

// One court of the live-score model: the match on it (sides of up to three players, two
// officials, scoring format), its sets as they were played, service, challenges and
// statistics. A server thread loads courts while the main thread reads them: the XML
// readers and writers and the feeds hold the court's own lock for their whole work; plain
// field access is the caller's to lock.
class TCourt : public TThreadSafeCollectionItem, public TCourtValues {
 public:
  TCourt();
  ~TCourt() override;
  // Copies values, sets and statistics; the lock and nothing else stays.
  void Assign(const TCourt& source);

  // Ends the match on the court: match data, sets and statistics go; identity, tournament
  // texts, seeds, challenges, formats, time stamps and the officials' name types stay.
  void Clear();

  bool DoubleEvent() const { return FDoubleEvent; }
  void SetDoubleEvent(bool value);  // also EventType 2 or 1
  int32_t EventType() const { return FEventType; }
  void SetEventType(int32_t value);  // 0 is ignored; 1 and 2 set DoubleEvent to match

  // Officials 1-2, teams 1-2, players 1-3 of a team.
  TCourtOfficial& Official(int nr) { return Officials[nr - 1]; }
  const TCourtOfficial& Official(int nr) const { return Officials[nr - 1]; }
  TCourtTeam& Team(int team) { return Teams[team - 1]; }
  const TCourtTeam& Team(int team) const { return Teams[team - 1]; }
  TCourtPlayer& Player(int team, int nr) { return Players[team - 1][nr - 1]; }
  const TCourtPlayer& Player(int team, int nr) const { return Players[team - 1][nr - 1]; }

  bool OfficialAsianName(int nr) const { return Official(nr).NameTypeID == 1; }
  void SetOfficialAsianName(int nr, bool value) { Official(nr).NameTypeID = value ? 1 : 0; }
  bool PlayerAsianName(int team, int nr) const { return Player(team, nr).NameTypeID == 1; }
  void SetPlayerAsianName(int team, int nr, bool value) { Player(team, nr).NameTypeID = value ? 1 : 0; }

  // "Smith, John Paul"; with Asian order "Smith John"; empty without a last name.
  QString PlayerName(int team, int nr) const;
  // "John Paul Smith"; with Asian order as PlayerName.
  QString PlayerNameCasual(int team, int nr) const;
  // "John Smith(NED)".
  QString PlayerNameCasualFlag(int team, int nr) const;
  QString PlayerInitial(int team, int nr) const;
  QString FormatOfficialName(int nr) const;
  // Last names of players 1 and 2 joined by "/", each cut to maxLength div 2 when too long.
  QString FormatTeamDoubles(int team, int maxLength) const;
  QString FormatTeamTriples(int team, int maxLength) const;
  // The casual name shortened step by step until it fits: "J. Paul Smith", "Paul Smith",
  // then cut with "...".
  QString FormatPlayerNameCasual(int team, int nr, int maxLength) const;
  // "3", "3/4" or empty.
  QString TeamSeed(int team) const;

  LIVESCORE_OFFICIAL_PROPERTIES(1)
  LIVESCORE_OFFICIAL_PROPERTIES(2)
  LIVESCORE_TEAM_PROPERTIES(1)
  LIVESCORE_TEAM_PROPERTIES(2)
  LIVESCORE_PLAYER_PROPERTIES(1, 1)
  LIVESCORE_PLAYER_PROPERTIES(1, 2)
  LIVESCORE_PLAYER_PROPERTIES(1, 3)
  LIVESCORE_PLAYER_PROPERTIES(2, 1)
  LIVESCORE_PLAYER_PROPERTIES(2, 2)
  LIVESCORE_PLAYER_PROPERTIES(2, 3)

  TSets& Sets() { return FSets; }
  const TSets& Sets() const { return FSets; }
  TStatistic Team1Stats;
  TStatistic Team2Stats;

  // The last point score of the last game of the last set; none when there is none.
  TScore* LastScore() const;
  // The last score of the last game that has scores, searching from the end.
  TScore* LatestScore() const;
  int32_t Team1Score() const;
  int32_t Team2Score() const;
  bool Reverse() const;
  int32_t Team1Sets() const;
  int32_t Team2Sets() const;
  int32_t Team1TimeSinceLastScore() const { return 0; }
  int32_t Team2TimeSinceLastScore() const { return 0; }
  int32_t PlayTime() const;
  // Time-outs ("T") taken by the players of team 1 or 2 over the match.
  int32_t TimeOutUsed(int team) const;
  bool HasSituation() const;
  bool HasScoreSheetSituation() const;

  void CalculateDuration();
  void CalculateLocalStartTime(const IClock& clock);
  // The match's winner from the sets won and BestOfSets.
  void CheckWinnerStatus();

  // Statistics of the whole match; recounts sets and games.
  void CalculateStats();
  int32_t Team1ScoringRun() const;
  int32_t Team2ScoringRun() const;
  TStatisticReading MatchServiceStat(int32_t code) const;
  TStatisticReading MatchRallyStat(int32_t code) const;
  bool FunnyStats() const;

  // Group "HeartBeat" with "Code", "MatchID" and "HeartBeatTimeStamp".
  void AddHeartBeatInfo(TLivescoreXml& doc, TXMLNode* parent) const;

  // The Court group of the court-controller messages.
  TXMLNode* AddToXML(TLivescoreXml& doc, TXMLNode* parent, bool scoreboard) const;
  // The groups Official1 and Official2 below group, as the Court group and the match
  // information carry them; the caller holds the court's lock.
  void AddOfficialsToXML(TLivescoreXml& doc, TXMLNode* group) const;
  void LoadFromXML(const TLivescoreXml& doc, TXMLNode* group);

  // The court's own form: a COURT element, no declaration.
  QString XML(bool withGames) const;
  // Raises ELinkError "EVENT Expected" or "SERVICE Expected"; what was read before stays.
  void ReadFromXML(const QDomNode& court);
  // Written whole or not at all.
  void SaveToXMLFile(const QString& fileName) const;
  // False with the reason in error when the file cannot be read, is larger than
  // MaxXMLFileSize, nests deeper or holds more attributes on one element than any court file
  // (TXmlBounds), is no XML, has no COURT element or fails to read; the court keeps what was
  // read before the failure, which for every failure but the last is nothing.
  bool LoadFromXMLFile(const QString& fileName, QString* error = nullptr);
  // A court with every point of a five-set match written out is some 100 KB. The reader
  // looks its sixty-odd names up among the court's children one by one, so a file of nothing
  // but children costs sixty passes over them: this limit keeps that to seconds.
  static constexpr qint64 MaxXMLFileSize = qint64(4) * 1024 * 1024;

  // Feeds for outside parties.
  QString BWinXML() const;
  QString AustraliaXML() const;
  // Recounts statistics and duration first.
  QString LiveStatsXML();

 private:
  QString FeedHead(bool withPlannedTime, bool cdataNames) const;
  QString FeedTeam(int team, bool cdataNames) const;
  void ReadFromXMLLocked(const QDomNode& court);
  // The property stream sets the event fields without their setters' side effects.
  friend struct TCourtStreamAccess;

  TSets FSets;
};

#undef LIVESCORE_PLAYER_PROPERTIES
#undef LIVESCORE_TEAM_PROPERTIES
#undef LIVESCORE_OFFICIAL_PROPERTIES
#undef LIVESCORE_INT_PROPERTY
#undef LIVESCORE_TEXT_PROPERTY

}  // namespace livescore
