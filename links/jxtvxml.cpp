#include "links/jxtvxml.h"

#include "foundation/xmlnode.h"

namespace {
QString TVName(const char* text) {
  return QString::fromLatin1(text);
}
}  // namespace

TXMLNode* TJXTVXml::AddListRecord(const QString& list, const QString& record) {
  TXMLNode* action = RequireAction();
  TXMLNode* group = GetGroup(action, list);
  if (!group)
    group = AddGroup(action, list);
  return AddGroup(group, record);
}

TXMLNode* TJXTVXml::AddTournament(int32_t id, int32_t typeID, const QString& code, const QString& linkCode,
                                  const QString& name) {
  TXMLNode* r = AddGroup(RequireAction(), TVName("Tournament"));
  AddIntegerItem(r, TVName("ID"), id);
  AddIntegerItem(r, TVName("TypeID"), typeID);
  AddStringItem(r, TVName("Code"), code);
  AddStringItem(r, TVName("LinkCode"), linkCode);
  AddStringItem(r, TVName("Name"), name);
  return r;
}

TXMLNode* TJXTVXml::AddPlayer(const TTVPlayer& player) {
  TXMLNode* r = AddListRecord(TVName("Players"), TVName("Player"));
  AddStringItem(r, TVName("MemberID"), player.MemberID);
  AddStringItem(r, TVName("Firstname"), player.Firstname);
  AddStringItem(r, TVName("Middlename"), player.Middlename);
  AddStringItem(r, TVName("Lastname"), player.Lastname);
  AddIntegerItem(r, TVName("NameTypeID"), player.NameTypeID);
  AddIntegerItem(r, TVName("GenderID"), player.GenderID);
  AddStringItem(r, TVName("Country"), player.Country);
  return r;
}

TXMLNode* TJXTVXml::AddCourt(const TTVCourt& court) {
  TXMLNode* r = AddListRecord(TVName("Courts"), TVName("Court"));
  AddIntegerItem(r, TVName("ID"), court.ID);
  AddStringItem(r, TVName("Name"), court.Name);
  AddIntegerItem(r, TVName("DisplayOrder"), court.DisplayOrder);
  return r;
}

TXMLNode* TJXTVXml::AddEvent(const TTVEvent& event) {
  TXMLNode* r = AddListRecord(TVName("Events"), TVName("Event"));
  AddIntegerItem(r, TVName("ID"), event.ID);
  AddStringItem(r, TVName("Name"), event.Name);
  AddIntegerItem(r, TVName("GameTypeID"), event.GameTypeID);
  AddIntegerItem(r, TVName("GenderID"), event.GenderID);
  return r;
}

TXMLNode* TJXTVXml::AddEntry(const TTVEntry& entry) {
  TXMLNode* r = AddListRecord(TVName("Entries"), TVName("Entry"));
  AddIntegerItem(r, TVName("ID"), entry.ID);
  AddIntegerItem(r, TVName("EventID"), entry.EventID);
  AddStringItem(r, TVName("P1MemberID"), entry.P1MemberID);
  AddStringItem(r, TVName("P2MemberID"), entry.P2MemberID);
  AddIntegerItem(r, TVName("Seed1"), entry.Seed1);
  AddIntegerItem(r, TVName("Seed2"), entry.Seed2);
  return r;
}

TXMLNode* TJXTVXml::AddDraw(const TTVDraw& draw) {
  TXMLNode* r = AddListRecord(TVName("Draws"), TVName("Draw"));
  AddIntegerItem(r, TVName("EventID"), draw.EventID);
  AddIntegerItem(r, TVName("ID"), draw.ID);
  AddStringItem(r, TVName("Name"), draw.Name);
  AddIntegerItem(r, TVName("Size"), draw.Size);
  AddIntegerItem(r, TVName("TypeID"), draw.TypeID);
  AddBooleanItem(r, TVName("Qualification"), draw.Qualification);
  return r;
}

TXMLNode* TJXTVXml::AddMatchStatistic(const TTVMatchStatistic& statistic) {
  TXMLNode* r = AddListRecord(TVName("Statistics"), TVName("Statistic"));
  AddIntegerItem(r, TVName("SetNo"), statistic.SetNo);
  AddIntegerItem(r, TVName("StatID"), statistic.StatID);
  AddIntegerItem(r, TVName("Num"), statistic.Num);
  AddIntegerItem(r, TVName("Total"), statistic.Total);
  AddIntegerItem(r, TVName("Percentage"), statistic.Percentage);
  return r;
}

TXMLNode* TJXTVXml::AddSpeedStatistic(const TTVSpeedStatistic& statistic) {
  TXMLNode* r = AddListRecord(TVName("SpeedStatistics"), TVName("Statistic"));
  AddStringItem(r, TVName("MemberID"), statistic.MemberID);
  AddDateTimeItem(r, TVName("TimeStamp"), statistic.TimeStamp);
  AddIntegerItem(r, TVName("SetNo"), statistic.SetNo);
  AddIntegerItem(r, TVName("Speed"), statistic.Speed);
  return r;
}

TXMLNode* TJXTVXml::AddTeam(const TTVTeam& team) {
  TXMLNode* r = AddListRecord(TVName("Teams"), TVName("Team"));
  AddIntegerItem(r, TVName("ID"), team.ID);
  AddStringItem(r, TVName("Name"), team.Name);
  AddStringItem(r, TVName("Country"), team.Country);
  return r;
}

void TJXTVXml::AddPerson(TXMLNode* r, const TTVOfficial& person) {
  AddIntegerItem(r, TVName("ID"), person.ID);
  AddStringItem(r, TVName("Firstname"), person.Firstname);
  AddStringItem(r, TVName("Middlename"), person.Middlename);
  AddStringItem(r, TVName("Lastname"), person.Lastname);
  AddIntegerItem(r, TVName("NameTypeID"), person.NameTypeID);
  AddIntegerItem(r, TVName("GenderID"), person.GenderID);
  AddStringItem(r, TVName("Country"), person.Country);
}

TXMLNode* TJXTVXml::AddOfficial(const TTVOfficial& official) {
  TXMLNode* r = AddListRecord(TVName("Officials"), TVName("Official"));
  AddPerson(r, official);
  return r;
}

TXMLNode* TJXTVXml::AddCoach(const TTVOfficial& coach) {
  TXMLNode* r = AddListRecord(TVName("Coaches"), TVName("Coach"));
  AddPerson(r, coach);
  return r;
}

TXMLNode* TJXTVXml::AddTeamMatch(const TTVTeamMatch& match) {
  TXMLNode* r = AddListRecord(TVName("TeamMatches"), TVName("Match"));
  AddIntegerItem(r, TVName("ID"), match.ID);
  AddIntegerItem(r, TVName("DrawID"), match.DrawID);
  AddIntegerItem(r, TVName("Planning"), match.Planning);
  AddDateTimeItem(r, TVName("Date"), match.Date);
  AddIntegerItem(r, TVName("T1ID"), match.T1ID);
  AddIntegerItem(r, TVName("T2ID"), match.T2ID);
  AddIntegerItem(r, TVName("Winner"), match.Winner, 0);
  AddIntegerItem(r, TVName("ScoreStatus"), match.ScoreStatus, 0);
  AddIntegerItem(r, TVName("T1Score"), match.T1Score, 0);
  AddIntegerItem(r, TVName("T2Score"), match.T2Score, 0);
  AddIntegerItem(r, TVName("CourtID"), match.CourtID, 0);
  AddStringItem(r, TVName("Court"), match.Court);
  return r;
}

void TJXTVXml::AddResult(TXMLNode* r, const TTVMatchResult& result, bool withMemberIDs) {
  if (withMemberIDs) {
    AddStringItem(r, TVName("T1P1MemberID"), result.T1P1MemberID);
    AddStringItem(r, TVName("T1P2MemberID"), result.T1P2MemberID);
    AddStringItem(r, TVName("T2P1MemberID"), result.T2P1MemberID);
    AddStringItem(r, TVName("T2P2MemberID"), result.T2P2MemberID);
  }
  AddIntegerItem(r, TVName("Winner"), result.Winner);
  AddIntegerItem(r, TVName("ScoreStatus"), result.ScoreStatus);
  AddIntegerItem(r, TVName("Duration"), result.Duration);
  AddIntegerItem(r, TVName("NumShuttles"), result.NumShuttles);
  AddIntegerItem(r, TVName("BestOf"), result.BestOf);
  AddIntegerItem(r, TVName("SetCount"), result.SetCount);
  for (int set = 0; set < 7; ++set)
    for (int side = 0; side < 2; ++side)
      AddIntegerItem(r, QStringLiteral("Set%1Team%2").arg(set + 1).arg(side + 1),
                     result.Sets[size_t(set)][size_t(side)]);
  AddIntegerItem(r, TVName("CourtID"), result.CourtID, 0);
  AddStringItem(r, TVName("Court"), result.Court);
  AddIntegerItem(r, TVName("Official1ID"), result.Official1ID);
  AddIntegerItem(r, TVName("Official2ID"), result.Official2ID);
  AddIntegerItem(r, TVName("DisplayOrder"), result.DisplayOrder);
}

TXMLNode* TJXTVXml::AddPlayerMatch(const TTVPlayerMatch& match) {
  TXMLNode* r = AddListRecord(TVName("PlayerMatches"), TVName("Match"));
  AddIntegerItem(r, TVName("ID"), match.ID);
  AddIntegerItem(r, TVName("TeamMatchID"), match.TeamMatchID);
  AddIntegerItem(r, TVName("MatchTypeID"), match.MatchTypeID);
  AddIntegerItem(r, TVName("MatchTypeNo"), match.MatchTypeNo);
  AddResult(r, match, true);
  return r;
}

TXMLNode* TJXTVXml::AddMatch(const TTVMatch& match) {
  TXMLNode* r = AddListRecord(TVName("Matches"), TVName("Match"));
  AddIntegerItem(r, TVName("ID"), match.ID);
  AddIntegerItem(r, TVName("DrawID"), match.DrawID);
  AddStringItem(r, TVName("RoundName"), match.RoundName);
  AddStringItem(r, TVName("OOPText"), match.OOPText);
  AddIntegerItem(r, TVName("Planning"), match.Planning);
  AddDateTimeItem(r, TVName("Date"), match.Date);
  AddStringItem(r, TVName("T1P1MemberID"), match.T1P1MemberID);
  AddStringItem(r, TVName("T1P2MemberID"), match.T1P2MemberID);
  AddStringItem(r, TVName("T2P1MemberID"), match.T2P1MemberID);
  AddStringItem(r, TVName("T2P2MemberID"), match.T2P2MemberID);
  AddIntegerItem(r, TVName("From1"), match.From1);
  AddIntegerItem(r, TVName("From2"), match.From2);
  AddIntegerItem(r, TVName("WinnerTo"), match.WinnerTo);
  AddIntegerItem(r, TVName("LoserTo"), match.LoserTo);
  AddResult(r, match, false);
  return r;
}

TXMLNode* TJXTVXml::AddTeamStanding(const TTVStanding& s) {
  TXMLNode* r = AddListRecord(TVName("Standings"), TVName("Standing"));
  AddIntegerItem(r, TVName("DrawID"), s.DrawID);
  AddIntegerItem(r, TVName("TeamID"), s.TeamID);
  const std::pair<const char*, int32_t> counts[] = {
      {"Rank", s.Rank},
      {"MatchPoints", s.MatchPoints},
      {"MatchesPlayed", s.MatchesPlayed},
      {"MatchesWon", s.MatchesWon},
      {"MatchesDraw", s.MatchesDraw},
      {"MatchesLost", s.MatchesLost},
      {"MatchesFor", s.MatchesFor},
      {"MatchesAgainst", s.MatchesAgainst},
      {"SetsFor", s.SetsFor},
      {"SetsAgainst", s.SetsAgainst},
      {"GamesFor", s.GamesFor},
      {"GamesAgainst", s.GamesAgainst},
      {"DisplayOrder", s.DisplayOrder},
  };
  for (const auto& [name, value] : counts)
    AddIntegerItem(r, TVName(name), value, 0);
  return r;
}
