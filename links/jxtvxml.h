#pragma once

#include "foundation/datetime.h"
#include "links/linkxml.h"

#include <QString>
#include <array>
#include <cstdint>

class TXMLNode;

// The records the TV display program reads, one struct per builder of TJXTVXml.
struct TTVPlayer {
  QString MemberID, Firstname, Middlename, Lastname;
  int32_t NameTypeID = 0;
  int32_t GenderID = 0;
  QString Country;
};
// An official and a coach carry the same items.
struct TTVOfficial {
  int32_t ID = 0;
  QString Firstname, Middlename, Lastname;
  int32_t NameTypeID = 0;
  int32_t GenderID = 0;
  QString Country;
};
struct TTVCourt {
  int32_t ID = 0;
  QString Name;
  int32_t DisplayOrder = 0;
};
struct TTVEvent {
  int32_t ID = 0;
  QString Name;
  int32_t GameTypeID = 0;
  int32_t GenderID = 0;
};
struct TTVEntry {
  int32_t ID = 0;
  int32_t EventID = 0;
  QString P1MemberID, P2MemberID;
  int32_t Seed1 = 0, Seed2 = 0;
};
struct TTVDraw {
  int32_t EventID = 0;
  int32_t ID = 0;
  QString Name;
  int32_t Size = 0;
  int32_t TypeID = 0;
  bool Qualification = false;
};
struct TTVMatchStatistic {
  int32_t SetNo = 0, StatID = 0, Num = 0, Total = 0, Percentage = 0;
};
struct TTVSpeedStatistic {
  QString MemberID;
  TDateTime TimeStamp = 0;
  int32_t SetNo = 0;
  int32_t Speed = 0;
};
struct TTVTeam {
  int32_t ID = 0;
  QString Name, Country;
};
struct TTVTeamMatch {
  int32_t ID = 0, DrawID = 0, Planning = 0;
  TDateTime Date = 0;
  int32_t T1ID = 0, T2ID = 0, Winner = 0, ScoreStatus = 0, T1Score = 0, T2Score = 0, CourtID = 0;
  QString Court;
};
// What a player match and a draw match share after their own leading items.
struct TTVMatchResult {
  QString T1P1MemberID, T1P2MemberID, T2P1MemberID, T2P2MemberID;
  int32_t Winner = 0, ScoreStatus = 0, Duration = 0, NumShuttles = 0, BestOf = 0, SetCount = 0;
  std::array<std::array<int32_t, 2>, 7> Sets{};  // games or points of side 1 and 2, sets 1 to 7
  int32_t CourtID = 0;
  QString Court;
  int32_t Official1ID = 0, Official2ID = 0, DisplayOrder = 0;
};
struct TTVPlayerMatch : TTVMatchResult {
  int32_t ID = 0, TeamMatchID = 0, MatchTypeID = 0, MatchTypeNo = 0;
};
struct TTVMatch : TTVMatchResult {
  int32_t ID = 0, DrawID = 0;
  QString RoundName, OOPText;
  int32_t Planning = 0;
  TDateTime Date = 0;
  int32_t From1 = 0, From2 = 0, WinnerTo = 0, LoserTo = 0;
};
struct TTVStanding {
  int32_t DrawID = 0, TeamID = 0;
  int32_t Rank = 0, MatchPoints = 0, MatchesPlayed = 0, MatchesWon = 0, MatchesDraw = 0, MatchesLost = 0,
          MatchesFor = 0, MatchesAgainst = 0, SetsFor = 0, SetsAgainst = 0, GamesFor = 0, GamesAgainst = 0,
          DisplayOrder = 0;
};

// The message document of the TV link: the shared envelope and one builder per record. Each
// list builder adds its record below one list group of the Action group, made by its first
// call; every builder returns the record's group. Empty strings, zero dates and the items
// marked so are left out.
class TJXTVXml : public TLinkXml {
 public:
  TJXTVXml() = default;
  explicit TJXTVXml(const QString& action) : TLinkXml(action) {}

  // Directly in the Action group: "ID", "TypeID", "Code", "LinkCode", "Name".
  TXMLNode* AddTournament(int32_t id, int32_t typeID, const QString& code, const QString& linkCode,
                          const QString& name);
  TXMLNode* AddPlayer(const TTVPlayer& player);
  TXMLNode* AddCourt(const TTVCourt& court);
  TXMLNode* AddEvent(const TTVEvent& event);
  TXMLNode* AddEntry(const TTVEntry& entry);
  TXMLNode* AddDraw(const TTVDraw& draw);
  TXMLNode* AddMatchStatistic(const TTVMatchStatistic& statistic);
  TXMLNode* AddSpeedStatistic(const TTVSpeedStatistic& statistic);
  TXMLNode* AddTeam(const TTVTeam& team);
  TXMLNode* AddOfficial(const TTVOfficial& official);
  TXMLNode* AddCoach(const TTVOfficial& coach);
  TXMLNode* AddTeamMatch(const TTVTeamMatch& match);
  TXMLNode* AddPlayerMatch(const TTVPlayerMatch& match);
  TXMLNode* AddMatch(const TTVMatch& match);
  // The statistics items are left out when 0: a team that played nothing has only its ids.
  TXMLNode* AddTeamStanding(const TTVStanding& standing);

 private:
  // The list group (found, else appended to Action) and a new record in it.
  TXMLNode* AddListRecord(const QString& list, const QString& record);
  void AddPerson(TXMLNode* record, const TTVOfficial& person);
  void AddResult(TXMLNode* record, const TTVMatchResult& result, bool withMemberIDs);
};
