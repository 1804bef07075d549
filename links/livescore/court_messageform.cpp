// The Court group of the court-controller messages: what the planner sends and what the
// controller reports back.
#include "foundation/xmlnode.h"
#include "links/livescore/court.h"
#include "links/livescore/xmltext.h"
#include "links/livescorexml.h"
#include "links/scopedlock.h"

namespace livescore {

using xmltext::S;

namespace {
QString SituationItem(int index) {
  return QStringLiteral("T%1P%2Situation").arg(index / 3 + 1).arg(index % 3 + 1);
}

void AddSituations(TLivescoreXml& doc, TXMLNode* group, const TScore& score) {
  for (int i = 0; i < TScore::SituationCount; ++i)
    doc.AddStringItem(group, SituationItem(i), score.Situation(i));
}

TLivescorePlayerInfo PlayerInfo(const TCourtPlayer& player) {
  TLivescorePlayerInfo info;
  info.XJXID = player.XJXID;
  info.MemberID = player.MemberID;
  info.ForeignID = player.ForeignID;
  info.Number = player.Number;
  info.Firstname = player.FirstName;
  info.Middlename = player.MiddleName;
  info.Lastname = player.LastName;
  info.CountryName = player.Country;
  info.CountryCode = player.Flag;
  info.Club = player.Club;
  info.NameTypeID = player.NameTypeID;
  return info;
}

void ReadPlayer(const TLivescoreXml& doc, TXMLNode* group, TCourtPlayer& player) {
  player.XJXID = doc.GetItemAsInteger(group, S("XJXID"));
  player.MemberID = doc.GetItemAsString(group, S("MemberID"));
  player.ForeignID = doc.GetItemAsString(group, S("ForeignID"));
  player.Number = doc.GetItemAsString(group, S("Number"));
  player.FirstName = doc.GetItemAsString(group, S("Firstname"));
  player.MiddleName = doc.GetItemAsString(group, S("Middlename"));
  player.LastName = doc.GetItemAsString(group, S("Lastname"));
  player.Country = doc.GetItemAsString(group, S("CountryName"));
  player.Flag = doc.GetItemAsString(group, S("CountryCode"));
  player.Club = doc.GetItemAsString(group, S("Club"));
  player.NameTypeID = doc.GetItemAsInteger(group, S("NameTypeID"));
}

void ReadScore(const TLivescoreXml& doc, TXMLNode* group, TScore& score) {
  score.Action = doc.GetItemAsInteger(group, S("ID"));
  score.Team1Score = doc.GetItemAsInteger(group, S("T1"));
  score.Team2Score = doc.GetItemAsInteger(group, S("T2"));
  score.Service = doc.GetItemAsInteger(group, S("Service"));
  score.SecondService = doc.GetItemAsBoolean(group, S("SecondService"));
  score.Team1ChallengesRemaining = doc.GetItemAsInteger(group, S("Team1Challenges"));
  score.Team2ChallengesRemaining = doc.GetItemAsInteger(group, S("Team2Challenges"));
  score.Receiver = doc.GetItemAsInteger(group, S("Receiver"));
  score.ServiceOver = doc.GetItemAsBoolean(group, S("ServiceOver"));
  score.RallyType = doc.GetItemAsInteger(group, S("RallyType"));
  score.Team1GamePoint = doc.GetItemAsBoolean(group, S("T1GamePoint"));
  score.Team2GamePoint = doc.GetItemAsBoolean(group, S("T2GamePoint"));
  score.RightPlayerTeam1 = doc.GetItemAsInteger(group, S("T1RightPlayer"));
  score.RightPlayerTeam2 = doc.GetItemAsInteger(group, S("T2RightPlayer"));
  score.StartSeconds = doc.GetItemAsInteger(group, S("StartSeconds"));
  score.EndSeconds = doc.GetItemAsInteger(group, S("EndSeconds"));
  score.SwapTeams = doc.GetItemAsBoolean(group, S("SwapTeams"));
  for (int i = 0; i < TScore::SituationCount; ++i)
    score.Situation(i) = doc.GetItemAsString(group, SituationItem(i));
}
}  // namespace

void TSets::AddToXML(TLivescoreXml& doc, TXMLNode* parent, bool scoreboard) const {
  TXMLNode* setsGroup = doc.AddGroup(parent, S("Sets"));
  int32_t setNr = 0;
  for (const auto& set : *this) {
    TXMLNode* setGroup = doc.AddSet(setsGroup, ++setNr, set->SetType, set->Team1Points, set->Team2Points,
                                    set->Winner, set->SettingID, set->StartTime);
    TXMLNode* gamesGroup = doc.AddGroup(setGroup, S("Games"));
    int32_t gameNr = 0;
    for (const auto& game : set->Games()) {
      TXMLNode* gameGroup = doc.AddGame(gamesGroup, ++gameNr, game->GameType, game->Team1Points,
                                        game->Team2Points, game->Winner);
      TXMLNode* scoresGroup = doc.AddGroup(gameGroup, S("Scores"));
      if (scoreboard) {
        // A scoreboard only needs where the game stands.
        if (const TScore* score = game->LastScore()) {
          TXMLNode* g = doc.AddGameScore(scoresGroup, score->Action, score->Team1Score, score->Team2Score);
          doc.AddIntegerItem(g, S("Service"), score->Service);
          doc.AddIntegerItem(g, S("Receiver"), score->Receiver);
          doc.AddBooleanItem(g, S("SwapTeams"), score->SwapTeams);
          AddSituations(doc, g, *score);
        }
        continue;
      }
      for (const auto& score : game->Scores()) {
        TXMLNode* g = doc.AddGameScore(scoresGroup, score->Action, score->Team1Score, score->Team2Score);
        doc.AddIntegerItem(g, S("Service"), score->Service);
        doc.AddIntegerItem(g, S("Receiver"), score->Receiver);
        doc.AddBooleanItem(g, S("ServiceOver"), score->ServiceOver);
        doc.AddBooleanItem(g, S("SecondService"), score->SecondService);
        doc.AddIntegerItem(g, S("Team1Challenges"), score->Team1ChallengesRemaining);
        doc.AddIntegerItem(g, S("Team2Challenges"), score->Team2ChallengesRemaining);
        doc.AddIntegerItem(g, S("RallyType"), score->RallyType);
        doc.AddBooleanItem(g, S("T1GamePoint"), score->Team1GamePoint);
        doc.AddBooleanItem(g, S("T2GamePoint"), score->Team2GamePoint);
        doc.AddIntegerItem(g, S("T1RightPlayer"), score->RightPlayerTeam1);
        doc.AddIntegerItem(g, S("T2RightPlayer"), score->RightPlayerTeam2);
        doc.AddIntegerItem(g, S("StartSeconds"), score->StartSeconds);
        doc.AddIntegerItem(g, S("EndSeconds"), score->EndSeconds);
        doc.AddBooleanItem(g, S("SwapTeams"), score->SwapTeams);
        AddSituations(doc, g, *score);
      }
    }
  }
}

void TSets::LoadFromXML(const TLivescoreXml& doc, TXMLNode* group) {
  Clear();
  // The numbering items of sets and games are not read: children count in document order.
  for (int i = 0; i < group->Nodes().Count(); ++i) {
    TXMLNode* setNode = group->Nodes().GetItem(i);
    TSet* set = Add();
    set->Team1Points = doc.GetItemAsInteger(setNode, S("T1"));
    set->Team2Points = doc.GetItemAsInteger(setNode, S("T2"));
    set->Winner = doc.GetItemAsInteger(setNode, S("Winner"));
    set->SettingID = doc.GetItemAsInteger(setNode, S("SettingID"));
    set->StartTime = doc.GetItemAsDateTime(setNode, S("StartTime"));
    set->SetType = doc.GetItemAsInteger(setNode, S("TypeID"));
    TXMLNode* gamesGroup = doc.GetGroup(setNode, S("Games"));
    if (!gamesGroup)
      continue;
    for (int j = 0; j < gamesGroup->Nodes().Count(); ++j) {
      TXMLNode* gameNode = gamesGroup->Nodes().GetItem(j);
      TGame* game = set->Games().Add();
      game->Team1Points = doc.GetItemAsInteger(gameNode, S("T1"));
      game->Team2Points = doc.GetItemAsInteger(gameNode, S("T2"));
      game->Winner = doc.GetItemAsInteger(gameNode, S("Winner"));
      game->GameType = doc.GetItemAsInteger(gameNode, S("TypeID"));
      TXMLNode* scoresGroup = doc.GetGroup(gameNode, S("Scores"));
      if (!scoresGroup)
        continue;
      for (int k = 0; k < scoresGroup->Nodes().Count(); ++k)
        ReadScore(doc, scoresGroup->Nodes().GetItem(k), *game->Scores().Add());
    }
  }
}

TXMLNode* TCourt::AddToXML(TLivescoreXml& doc, TXMLNode* parent, bool scoreboard) const {
  TScopedLock<const TThreadSafeCollectionItem> lock(*this);
  TXMLNode* g = doc.AddGroup(parent, S("Court"));
  doc.AddIntegerItem(g, S("ID"), ID);
  doc.AddStringItem(g, S("Code"), Code);
  doc.AddIntegerItem(g, S("MatchID"), MatchID);
  if (TeamMatchID > 0)
    doc.AddIntegerItem(g, S("TeamMatchID"), TeamMatchID);
  doc.AddDateTimeItem(g, S("TimeStamp"), TimeStamp);
  doc.AddIntegerItem(g, S("MatchNr"), MatchNr);
  doc.AddIntegerItem(g, S("SportID"), SportID);
  doc.AddIntegerItem(g, S("State"), State);
  doc.AddIntegerItem(g, S("ViewState"), ViewState);
  doc.AddStringItem(g, S("DeviceCode"), DeviceCode);
  doc.AddBooleanItem(g, S("Printed"), Printed);
  doc.AddBooleanItem(g, S("Uploaded"), Uploaded);
  doc.AddIntegerItem(g, S("MatchState"), MatchState);
  doc.AddIntegerItem(g, S("PacketID"), PacketID);
  doc.AddStringItem(g, S("TournamentName"), TournamentName);
  doc.AddStringItem(g, S("TournamentCode"), TournamentCode);
  doc.AddStringItem(g, S("TournamentLink"), TournamentLink);
  doc.AddStringItem(g, S("Name"), Name);
  doc.AddDateTimeItem(g, S("PlannedTime"), PlannedTime);
  doc.AddDateTimeItem(g, S("StartTime"), StartTime);
  doc.AddDateTimeItem(g, S("EndTime"), EndTime);
  doc.AddStringItem(g, S("EventName"), Event);
  doc.AddBooleanItem(g, S("IsDoublesEvent"), DoubleEvent(), false);
  doc.AddIntegerItem(g, S("EventGender"), EventGender, 0);
  doc.AddIntegerItem(g, S("EventType"), EventType(), 0);
  doc.AddStringItem(g, S("DrawName"), Draw);
  doc.AddStringItem(g, S("RoundName"), Round);
  doc.AddIntegerItem(g, S("Service"), Service, 0);
  doc.AddIntegerItem(g, S("Receiver"), Receiver, 0);
  doc.AddBooleanItem(g, S("ServiceIsSecondService"), SecondService, false);
  doc.AddIntegerItem(g, S("Team1Challenges"), Team1ChallengesRemaining);
  doc.AddIntegerItem(g, S("Team2Challenges"), Team2ChallengesRemaining);
  TXMLNode* settings = doc.AddGroup(g, S("ScoreSettings"));
  doc.AddIntegerItem(settings, S("BestOf"), BestOfSets, 0);
  doc.AddIntegerItem(settings, S("SetFormat"), SetFormat, 0);
  doc.AddIntegerItem(settings, S("LastSetFormat"), LastSetFormat, 0);
  doc.AddIntegerItem(g, S("Winner"), Winner, 0);
  doc.AddIntegerItem(g, S("WinnerScoreStatus"), WinnerScoreStatus, 0);
  doc.AddIntegerItem(g, S("Duration"), Duration, 0);
  doc.AddIntegerItem(g, S("NumShuttles"), ShuttlesUsed, 0);
  doc.AddBooleanItem(g, S("UseBallInPlay"), UseBallInPlay, false);
  doc.AddBooleanItem(g, S("BallInPlay"), BallInPlay, false);
  doc.AddIntegerItem(g, S("CameraPosition"), int32_t(CameraPosition), 0);
  AddOfficialsToXML(doc, g);
  doc.AddIntegerItem(g, S("Team1InitScore"), Team(1).InitScore, 0);
  doc.AddIntegerItem(g, S("Team2InitScore"), Team(2).InitScore, 0);
  for (int team = 1; team <= 2; ++team) {
    const TCourtTeam& t = Team(team);
    TLivescoreTeamInfo info;
    info.XJXID = t.XJXID;
    info.Name = t.Name;
    info.CountryName = t.Country;
    info.CountryCode = t.Flag;
    info.Points = t.Points;
    info.Seed1 = t.Seed1;
    info.Seed2 = t.Seed2;
    TXMLNode* teamGroup = doc.AddTeam(g, QStringLiteral("Team%1").arg(team), info);
    for (int nr = 1; nr <= 3; ++nr)
      if (nr < 3 || Player(team, nr).XJXID != 0)
        doc.AddPlayer(teamGroup, QStringLiteral("Player%1").arg(nr), PlayerInfo(Player(team, nr)));
  }
  FSets.AddToXML(doc, g, scoreboard);
  return g;
}

void TCourt::AddOfficialsToXML(TLivescoreXml& doc, TXMLNode* group) const {
  for (int nr = 1; nr <= 2; ++nr) {
    const TCourtOfficial& official = Official(nr);
    TLivescoreOfficialInfo info;
    info.MemberID = official.MemberID;
    info.Firstname = official.FirstName;
    info.Lastname = official.Name;
    info.CountryCode = official.Country;
    info.NameTypeID = official.NameTypeID;
    doc.AddOfficial(group, QStringLiteral("Official%1").arg(nr), info);
  }
}

void TCourt::LoadFromXML(const TLivescoreXml& doc, TXMLNode* group) {
  TScopedLock<TThreadSafeCollectionItem> lock(*this);
  // 1. identity and state
  ID = doc.GetItemAsInteger(group, S("ID"));
  Code = doc.GetItemAsString(group, S("Code"));
  MatchID = doc.GetItemAsInteger(group, S("MatchID"));
  TeamMatchID = doc.GetItemAsInteger(group, S("TeamMatchID"));
  MatchNr = doc.GetItemAsInteger(group, S("MatchNr"));
  SportID = doc.GetItemAsInteger(group, S("SportID"));
  State = doc.GetItemAsInteger(group, S("State"));
  ViewState = doc.GetItemAsInteger(group, S("ViewState"));
  DeviceCode = doc.GetItemAsString(group, S("DeviceCode"));
  Printed = doc.GetItemAsBoolean(group, S("Printed"));
  Uploaded = doc.GetItemAsBoolean(group, S("Uploaded"));
  MatchState = doc.GetItemAsInteger(group, S("MatchState"));
  // A controller that sends a match without its state still has it on the court.
  if (MatchState == 0 && MatchID > 0)
    MatchState = 1;
  // 2. stamps, tournament and event texts
  PacketID = doc.GetItemAsInteger(group, S("PacketID"));
  TimeStamp = doc.GetItemAsDateTime(group, S("Timestamp"));
  TournamentName = doc.GetItemAsString(group, S("TournamentName"));
  const QString tournamentCode = doc.GetItemAsString(group, S("TournamentCode"));
  if (!tournamentCode.isEmpty())
    TournamentCode = tournamentCode;
  TournamentLink = doc.GetItemAsString(group, S("TournamentLink"));
  Name = doc.GetItemAsString(group, S("Name"));
  PlannedTime = doc.GetItemAsDateTime(group, S("PlannedTime"));
  StartTime = doc.GetItemAsDateTime(group, S("StartTime"));
  EndTime = doc.GetItemAsDateTime(group, S("EndTime"));
  Event = doc.GetItemAsString(group, S("EventName"));
  EventGender = doc.GetItemAsInteger(group, S("EventGender"));
  // 3. the doubles flag first, so that an event type of 0 keeps what it gave
  SetDoubleEvent(doc.GetItemAsBoolean(group, S("IsDoublesEvent")));
  SetEventType(doc.GetItemAsInteger(group, S("EventType")));
  Draw = doc.GetItemAsString(group, S("DrawName"));
  Round = doc.GetItemAsString(group, S("RoundName"));
  Service = doc.GetItemAsInteger(group, S("Service"));
  Receiver = doc.GetItemAsInteger(group, S("Receiver"));
  SecondService = doc.GetItemAsBoolean(group, S("ServiceIsSecondService"));
  Team1ChallengesRemaining = doc.GetItemAsInteger(group, S("Team1Challenges"));
  Team2ChallengesRemaining = doc.GetItemAsInteger(group, S("Team2Challenges"));
  Team(1).InitScore = doc.GetItemAsInteger(group, S("Team1InitScore"));
  Team(2).InitScore = doc.GetItemAsInteger(group, S("Team2InitScore"));
  // 4. scoring format; none at all without the group
  TXMLNode* settings = doc.GetGroup(group, S("ScoreSettings"));
  BestOfSets = settings ? doc.GetItemAsInteger(settings, S("BestOf")) : 0;
  SetFormat = settings ? doc.GetItemAsInteger(settings, S("SetFormat")) : 0;
  LastSetFormat = settings ? doc.GetItemAsInteger(settings, S("LastSetFormat")) : 0;
  // 5. result and court state
  Winner = doc.GetItemAsInteger(group, S("Winner"));
  WinnerScoreStatus = doc.GetItemAsInteger(group, S("WinnerScoreStatus"));
  Duration = doc.GetItemAsInteger(group, S("Duration"));
  ShuttlesUsed = doc.GetItemAsInteger(group, S("NumShuttles"));
  UseBallInPlay = doc.GetItemAsBoolean(group, S("UseBallInPlay"));
  BallInPlay = doc.GetItemAsBoolean(group, S("BallInPlay"));
  CameraPosition = doc.GetItemAsInteger(group, S("CameraPosition")) == 1 ? cpRight : cpLeft;
  // 6. officials; a missing group empties the official but keeps the name type
  for (int nr = 1; nr <= 2; ++nr) {
    TCourtOfficial& official = Official(nr);
    TXMLNode* officialGroup = doc.GetGroup(group, QStringLiteral("Official%1").arg(nr));
    if (!officialGroup) {
      official.MemberID.clear();
      official.Name.clear();
      official.FirstName.clear();
      official.Country.clear();
      continue;
    }
    official.MemberID = doc.GetItemAsString(officialGroup, S("MemberID"));
    official.Name = doc.GetItemAsString(officialGroup, S("Lastname"));
    official.FirstName = doc.GetItemAsString(officialGroup, S("Firstname"));
    official.Country = doc.GetItemAsString(officialGroup, S("CountryCode"));
    official.NameTypeID = doc.GetItemAsInteger(officialGroup, S("NameTypeID"));
  }
  // 7. sides; a missing team or player group leaves what the court had
  for (int team = 1; team <= 2; ++team) {
    TXMLNode* teamGroup = doc.GetGroup(group, QStringLiteral("Team%1").arg(team));
    if (!teamGroup)
      continue;
    TCourtTeam& t = Team(team);
    t.XJXID = doc.GetItemAsInteger(teamGroup, S("XJXID"));
    t.Name = doc.GetItemAsString(teamGroup, S("Name"));
    t.Flag = doc.GetItemAsString(teamGroup, S("CountryCode"));
    t.Country = doc.GetItemAsString(teamGroup, S("CountryName"));
    t.Points = doc.GetItemAsInteger(teamGroup, S("Points"));
    t.Seed1 = doc.GetItemAsInteger(teamGroup, S("Seed1"));
    t.Seed2 = doc.GetItemAsInteger(teamGroup, S("Seed2"));
    for (int nr = 1; nr <= 3; ++nr)
      if (TXMLNode* playerGroup = doc.GetGroup(teamGroup, QStringLiteral("Player%1").arg(nr)))
        ReadPlayer(doc, playerGroup, Player(team, nr));
  }
  // 8. sets, kept as they were without the group
  if (TXMLNode* setsGroup = doc.GetGroup(group, S("Sets")))
    FSets.LoadFromXML(doc, setsGroup);
  // 9.
  CalculateStats();
}

}  // namespace livescore
