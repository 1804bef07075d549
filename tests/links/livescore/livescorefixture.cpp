#include "tests/links/livescore/livescorefixture.h"

#include "foundation/datetime.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace lsfixture {

using namespace livescore;

namespace {
TDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
}

// A situation entry (action 99): the scoreboard enters it with the service as it stands.
TScore* AddSituation(TGame& game, int situation, const QString& text) {
  const TScore* before = game.LastScore();
  TScore* score = game.Scores().Add();
  score->Action = 99;
  if (before) {
    score->Service = before->Service;
    score->Receiver = before->Receiver;
    score->RightPlayerTeam1 = before->RightPlayerTeam1;
    score->RightPlayerTeam2 = before->RightPlayerTeam2;
    score->Team1ChallengesRemaining = before->Team1ChallengesRemaining;
    score->Team2ChallengesRemaining = before->Team2ChallengesRemaining;
  }
  score->Situation(situation) = text;
  score->Process();
  return score;
}

QString Bool(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

void AddStatistic(std::vector<std::pair<QString, QString>>& out, const QString& prefix, const TStatistic& s) {
  const std::pair<const char*, int32_t> counters[] = {
      {"NumServes", s.NumServes},
      {"LongServes", s.LongServes},
      {"ShortServes", s.ShortServes},
      {"ServiceErrors", s.ServiceErrors},
      {"NumRallies", s.NumRallies},
      {"RalliesWon", s.RalliesWon},
      {"SmashWinners", s.SmashWinners},
      {"NetWinners", s.NetWinners},
      {"ClearWinners", s.ClearWinners},
      {"Other", s.Other},
      {"ScoringRun", s.ScoringRun},
      {"GamePoints", s.GamePoints},
      {"SecondsPlayed", s.SecondsPlayed},
      {"ReceivingPointsWon", s.ReceivingPointsWon},
      {"BreakPoints", s.BreakPoints},
      {"BreakPointsWon", s.BreakPointsWon},
      {"PointsWonOn1stService", s.PointsWonOn1stService},
      {"PointsWonOn2ndService", s.PointsWonOn2ndService},
      {"Aces", s.Aces},
      {"DoubleFaults", s.DoubleFaults},
      {"FirstService", s.FirstService},
      {"ChallengesUsed", s.ChallengesUsed},
      {"ChallengesWon", s.ChallengesWon},
      {"ChallengesLost", s.ChallengesLost},
      {"ChallengesNoDecision", s.ChallengesNoDecision},
  };
  for (const auto& [name, value] : counters)
    out.emplace_back(prefix + QLatin1StringView(name), QString::number(value));
}
}  // namespace

TScore* AddPoint(TGame& game, int32_t action, const TGameStart& start, bool serviceOver) {
  const TScore* before = game.LastScore();
  TScore* score = game.Scores().Add();
  score->Action = action;
  score->ServiceOver = serviceOver;
  if (!before) {
    score->Team1Score = action == 3 && !serviceOver ? 1 : 0;
    score->Team2Score = action == 4 && !serviceOver ? 1 : 0;
    score->Service = start.Service;
    score->Receiver = start.Receiver;
    score->RightPlayerTeam1 = start.Right1;
    score->RightPlayerTeam2 = start.Right2;
  } else {
    score->Team1ChallengesRemaining = before->Team1ChallengesRemaining;
    score->Team2ChallengesRemaining = before->Team2ChallengesRemaining;
  }
  score->Process();
  return score;
}

TGame* PlayGame(TSet& set, int32_t gameType, const TGameStart& start, const char* rallies) {
  TGame* game = set.Games().Add();
  game->GameType = gameType;
  for (const char* c = rallies; *c; ++c)
    AddPoint(*game, *c == '1' ? 3 : 4, start);
  return game;
}

void ScriptTennisSingles(TCourt& court) {
  court.ID = 3;
  court.Code = QStringLiteral("C3");
  court.SportID = 0;
  court.MatchID = 101;
  court.MatchNr = 7;
  court.PacketID = 2;
  court.MatchState = 2;
  court.TimeStamp = At(2025, 3, 7, 15, 32, 30);
  court.Name = QStringLiteral("Centre <Court> & \"1\"");
  court.TournamentName = QStringLiteral("Open ]]> Cup");
  court.TournamentCode = QStringLiteral("OPN");
  court.Event = QStringLiteral("Men's Singles & <Open>");
  court.Draw = QStringLiteral("Main");
  court.Round = QStringLiteral("R16 <1/8>");
  court.EventGender = 1;
  court.SetEventType(1);
  court.BestOfSets = 3;
  court.SetFormat = 104;
  court.LastSetFormat = 104;
  court.PlannedTime = At(2025, 3, 7, 14, 5);
  court.StartTime = At(2025, 3, 7, 14, 10);
  court.EndTime = At(2025, 3, 7, 15, 32, 30);
  court.Team1ChallengesRemaining = 3;
  court.Team2ChallengesRemaining = 2;
  court.SetOfficial1MemberID(QStringLiteral("U-17"));
  court.SetOfficial1Name(QStringLiteral("Moreau"));
  court.SetOfficial1FirstName(QStringLiteral("Claire"));
  court.SetOfficial1Country(QStringLiteral("FRA"));
  court.SetOfficial2Name(QStringLiteral("Tanaka"));
  court.SetOfficial2FirstName(QStringLiteral("Hiro"));
  court.SetOfficial2AsianName(true);
  court.SetTeam1(QStringLiteral("A&B"));
  court.SetTeam1Flag(QStringLiteral("NED"));
  court.SetTeam1Country(QStringLiteral("Netherlands"));
  court.SetTeam1XJXID(501);
  court.SetTeam1Seed1(3);
  court.SetTeam1Seed2(4);
  court.SetTeam2Flag(QStringLiteral("KOR"));
  court.SetTeam2Country(QStringLiteral("Korea"));
  court.SetTeam2XJXID(502);
  court.SetTeam1Player1XJXID(11001);
  court.SetTeam1Player1FirstName(QStringLiteral("John"));
  court.SetTeam1Player1MiddleName(QStringLiteral("Paul"));
  court.SetTeam1Player1LastName(QStringLiteral("Smith"));
  court.SetTeam1Player1Flag(QStringLiteral("NED"));
  court.SetTeam1Player1Country(QStringLiteral("Netherlands"));
  court.SetTeam1Player1Club(QStringLiteral("Club \"X\" & Y"));
  court.SetTeam1Player1MemberID(QStringLiteral("M<1>"));
  court.SetTeam1Player1ForeignID(QStringLiteral("F&1"));
  court.SetTeam1Player1Number(QStringLiteral("7"));
  court.SetTeam2Player1XJXID(21001);
  court.SetTeam2Player1FirstName(QStringLiteral("Chong"));
  court.SetTeam2Player1LastName(QStringLiteral("Lee"));
  court.SetTeam2Player1AsianName(true);
  court.SetTeam2Player1Flag(QStringLiteral("KOR"));
  court.SetTeam2Player1Country(QStringLiteral("Korea"));
  court.SetTeam2Player1Club(QStringLiteral("Seoul ]]> TC"));

  // Set 1: 4-1, the fourth game a break of service.
  TSet& set1 = *court.Sets().Add();
  set1.SetType = 104;
  set1.StartTime = court.StartTime;
  const TGameStart from1{11, 21, 12, 22};
  const TGameStart from2{21, 11, 12, 22};
  PlayGame(set1, 1, from1, "1111");
  PlayGame(set1, 1, from2, "2222");
  PlayGame(set1, 1, from1, "1212121211");
  PlayGame(set1, 1, from2, "1111");
  PlayGame(set1, 1, from1, "1111");

  // Set 2: service held to 4-4, then a tie-break 7-5.
  TSet& set2 = *court.Sets().Add();
  set2.SetType = 104;
  set2.StartTime = At(2025, 3, 7, 14, 52);
  set2.SettingID = 1;
  for (int game = 0; game < 8; ++game)
    PlayGame(set2, 1, game % 2 == 0 ? from2 : from1, game % 2 == 0 ? "2222" : "1111");
  PlayGame(set2, 3, from2, "112211221121");

  court.CalculateDuration();
  court.CalculateStats();
}

void ScriptBadmintonDoubles(TCourt& court) {
  court.ID = 8;
  court.Code = QStringLiteral("B8");
  court.SportID = 2;
  court.MatchID = 202;
  court.TeamMatchID = 5;
  court.MatchNr = 12;
  court.MatchState = 3;
  court.Name = QStringLiteral("Court 8");
  court.TournamentName = QStringLiteral("Nordic Open");
  court.TournamentCode = QStringLiteral("NO25");
  court.TournamentLink = QStringLiteral("https://example.org/t?a=1&b=2");
  court.Event = QStringLiteral("Mixed Doubles");
  court.Draw = QStringLiteral("Group \"A\"");
  court.Round = QStringLiteral("Round 1");
  court.EventGender = 3;
  court.SetDoubleEvent(true);
  court.BestOfSets = 1;
  court.SetFormat = 102;
  court.LastSetFormat = 102;
  court.GameFormat = 1;
  court.DeviceCode = QStringLiteral("T-08");
  court.UseBallInPlay = true;
  court.BallInPlay = true;
  court.CameraPosition = cpRight;
  court.Team1ChallengesRemaining = 2;
  court.Team2ChallengesRemaining = 2;
  court.StartTime = At(2025, 5, 1, 10, 0);
  court.SetTeam1Player1XJXID(31);
  court.SetTeam1Player1FirstName(QStringLiteral("Mette"));
  court.SetTeam1Player1LastName(QStringLiteral("Poulsen"));
  court.SetTeam1Player1Flag(QStringLiteral("DEN"));
  court.SetTeam1Player2XJXID(32);
  court.SetTeam1Player2FirstName(QStringLiteral("Kim"));
  court.SetTeam1Player2LastName(QStringLiteral("Astrup"));
  court.SetTeam1Player2Flag(QStringLiteral("DEN"));
  court.SetTeam2Player1XJXID(41);
  court.SetTeam2Player1FirstName(QStringLiteral("Wei"));
  court.SetTeam2Player1LastName(QStringLiteral("Li"));
  court.SetTeam2Player1AsianName(true);
  court.SetTeam2Player2XJXID(42);
  court.SetTeam2Player2FirstName(QStringLiteral("Hua"));
  court.SetTeam2Player2LastName(QStringLiteral("O'Chen & <Co>"));
  court.SetTeam2Player2AsianName(true);

  TSet& set = *court.Sets().Add();
  set.SetType = 102;
  set.StartTime = court.StartTime;

  // Game 1: side-out rallies to 5; team 2 loses a challenge, team 1 takes a time-out and
  // wins a challenge.
  TGame& game1 = *set.Games().Add();
  game1.GameType = 5;
  const TGameStart start{11, 21, 11, 21};
  int second = 0;
  auto rally = [&](TGame& game, int32_t action, bool serviceOver, int32_t rallyType) {
    TScore* score = AddPoint(game, action, start, serviceOver);
    score->Team1ChallengesRemaining = court.Team1ChallengesRemaining;
    score->Team2ChallengesRemaining = court.Team2ChallengesRemaining;
    score->RallyType = rallyType;
    score->StartSeconds = second;
    score->EndSeconds = second + 7;
    second += 20;
    return score;
  };
  rally(game1, 3, false, 101);
  rally(game1, 3, false, 0);
  rally(game1, 4, true, 302);
  TScore* lost = AddSituation(game1, 3, QStringLiteral("CL"));
  lost->Team2ChallengesRemaining = 1;
  lost->UpdateCourtsChallenges();
  rally(game1, 4, false, 301);
  rally(game1, 4, false, 0);
  AddSituation(game1, 0, QStringLiteral("T"));
  rally(game1, 3, true, 199);
  rally(game1, 3, false, 103);
  rally(game1, 3, false, 101);
  AddSituation(game1, 1, QStringLiteral("CW"))->UpdateCourtsChallenges();
  rally(game1, 4, true, 0);
  rally(game1, 4, false, 399);
  rally(game1, 3, true, 0);
  rally(game1, 3, false, 102);
  game1.Winner = 1;
  game1.Team1Points = 1;
  game1.Team2Points = 0;

  // Game 2: team 1 runs away with it after one service change.
  TGame& game2 = *set.Games().Add();
  game2.GameType = 5;
  rally(game2, 3, false, 0);
  rally(game2, 4, true, 0);
  rally(game2, 4, false, 303);
  rally(game2, 3, true, 0);
  for (int i = 0; i < 4; ++i)
    rally(game2, 3, false, i == 3 ? 101 : 0);
  game2.Winner = 1;
  game2.Team1Points = 2;
  game2.Team2Points = 0;

  // What the controller reports once the match is over.
  set.Winner = 1;
  set.Team1Points = 1;
  set.Team2Points = 0;
  court.Winner = 1;
  court.ShuttlesUsed = 3;
  court.EndTime = At(2025, 5, 1, 10, 21);
  court.CalculateDuration();
  court.CalculateStats();
}

std::vector<std::pair<QString, QString>> CourtProperties(const TCourt& c) {
  std::vector<std::pair<QString, QString>> out;
  auto add = [&](const QString& name, const QString& value) { out.emplace_back(name, value); };
  auto num = [](double value) { return QString::number(value, 'g', 17); };
  add(u"ID"_qs, QString::number(c.ID));
  add(u"Code"_qs, c.Code);
  add(u"SportID"_qs, QString::number(c.SportID));
  add(u"MatchID"_qs, QString::number(c.MatchID));
  add(u"TeamMatchID"_qs, QString::number(c.TeamMatchID));
  add(u"MatchNr"_qs, QString::number(c.MatchNr));
  add(u"HeartBeatTimeStamp"_qs, num(c.HeartBeatTimeStamp));
  add(u"HeartBeatCounter"_qs, QString::number(c.HeartBeatCounter));
  add(u"TimeStamp"_qs, num(c.TimeStamp));
  add(u"TimeStampChanged"_qs, Bool(c.TimeStampChanged));
  add(u"PacketID"_qs, QString::number(c.PacketID));
  add(u"MatchState"_qs, QString::number(c.MatchState));
  add(u"DialogState"_qs, QString::number(c.DialogState));
  add(u"State"_qs, QString::number(c.State));
  add(u"ViewState"_qs, QString::number(c.ViewState));
  add(u"DeviceCode"_qs, c.DeviceCode);
  add(u"DefaultDeviceCode"_qs, c.DefaultDeviceCode);
  add(u"PublishToInternet"_qs, Bool(c.PublishToInternet));
  add(u"Name"_qs, c.Name);
  add(u"TournamentName"_qs, c.TournamentName);
  add(u"TournamentCode"_qs, c.TournamentCode);
  add(u"TournamentLink"_qs, c.TournamentLink);
  add(u"Round"_qs, c.Round);
  add(u"PlannedTime"_qs, num(c.PlannedTime));
  add(u"StartTime"_qs, num(c.StartTime));
  add(u"EndTime"_qs, num(c.EndTime));
  add(u"TripleServiceOrder"_qs, c.TripleServiceOrder);
  add(u"Team1ChallengesRemaining"_qs, QString::number(c.Team1ChallengesRemaining));
  add(u"Team2ChallengesRemaining"_qs, QString::number(c.Team2ChallengesRemaining));
  add(u"LocalStartTime"_qs, num(c.LocalStartTime));
  add(u"Event"_qs, c.Event);
  add(u"Draw"_qs, c.Draw);
  add(u"EventGender"_qs, QString::number(c.EventGender));
  add(u"EventType"_qs, QString::number(c.EventType()));
  add(u"DoubleEvent"_qs, Bool(c.DoubleEvent()));
  for (int nr = 1; nr <= 2; ++nr) {
    const QString o = QStringLiteral("Official%1").arg(nr);
    add(o + u"MemberID"_qs, c.Official(nr).MemberID);
    add(o + u"Name"_qs, c.Official(nr).Name);
    add(o + u"FirstName"_qs, c.Official(nr).FirstName);
    add(o + u"Country"_qs, c.Official(nr).Country);
    add(o + u"NameTypeID"_qs, QString::number(c.Official(nr).NameTypeID));
  }
  for (int team = 1; team <= 2; ++team) {
    const QString t = QStringLiteral("Team%1").arg(team);
    const TCourtTeam& side = c.Team(team);
    add(t, side.Name);
    add(t + u"Flag"_qs, side.Flag);
    add(t + u"Country"_qs, side.Country);
    add(t + u"XJXID"_qs, QString::number(side.XJXID));
    add(t + u"Points"_qs, QString::number(side.Points));
    add(t + u"Seed1"_qs, QString::number(side.Seed1));
    add(t + u"Seed2"_qs, QString::number(side.Seed2));
    add(t + u"InitScore"_qs, QString::number(side.InitScore));
    for (int nr = 1; nr <= 3; ++nr) {
      const QString p = t + QStringLiteral("Player%1").arg(nr);
      const TCourtPlayer& player = c.Player(team, nr);
      add(p + u"NameTypeID"_qs, QString::number(player.NameTypeID));
      add(p + u"Number"_qs, player.Number);
      add(p + u"FirstName"_qs, player.FirstName);
      add(p + u"LastName"_qs, player.LastName);
      add(p + u"MiddleName"_qs, player.MiddleName);
      add(p + u"Flag"_qs, player.Flag);
      add(p + u"Country"_qs, player.Country);
      add(p + u"XJXID"_qs, QString::number(player.XJXID));
      add(p + u"MemberID"_qs, player.MemberID);
      add(p + u"ForeignID"_qs, player.ForeignID);
      add(p + u"Club"_qs, player.Club);
    }
  }
  add(u"Winner"_qs, QString::number(c.Winner));
  add(u"WinnerScoreStatus"_qs, QString::number(c.WinnerScoreStatus));
  add(u"TenMinuteRuleActive"_qs, Bool(c.TenMinuteRuleActive));
  add(u"Duration"_qs, QString::number(c.Duration));
  add(u"SecondService"_qs, Bool(c.SecondService));
  add(u"ShuttlesUsed"_qs, QString::number(c.ShuttlesUsed));
  add(u"BallInPlay"_qs, Bool(c.BallInPlay));
  add(u"UseBallInPlay"_qs, Bool(c.UseBallInPlay));
  add(u"CameraPosition"_qs, QString::number(int(c.CameraPosition)));
  add(u"Printed"_qs, Bool(c.Printed));
  add(u"Uploaded"_qs, Bool(c.Uploaded));
  add(u"BestOfSets"_qs, QString::number(c.BestOfSets));
  add(u"SetFormat"_qs, QString::number(c.SetFormat));
  add(u"LastSetFormat"_qs, QString::number(c.LastSetFormat));
  add(u"GameFormat"_qs, QString::number(c.GameFormat));
  add(u"Service"_qs, QString::number(c.Service));
  add(u"Receiver"_qs, QString::number(c.Receiver));
  AddStatistic(out, u"Team1Stats."_qs, c.Team1Stats);
  AddStatistic(out, u"Team2Stats."_qs, c.Team2Stats);
  add(u"Sets"_qs, QString::number(c.Sets().Count()));
  int setNr = 0;
  for (const auto& set : c.Sets()) {
    const QString s = QStringLiteral("Set%1.").arg(++setNr);
    add(s + u"SetType"_qs, QString::number(set->SetType));
    add(s + u"Team1Points"_qs, QString::number(set->Team1Points));
    add(s + u"Team2Points"_qs, QString::number(set->Team2Points));
    add(s + u"Winner"_qs, QString::number(set->Winner));
    add(s + u"SettingID"_qs, QString::number(set->SettingID));
    add(s + u"StartTime"_qs, num(set->StartTime));
    AddStatistic(out, s + u"Team1Stats."_qs, set->Team1Stats);
    AddStatistic(out, s + u"Team2Stats."_qs, set->Team2Stats);
    add(s + u"Games"_qs, QString::number(set->Games().Count()));
    int gameNr = 0;
    for (const auto& game : set->Games()) {
      const QString g = s + QStringLiteral("Game%1.").arg(++gameNr);
      add(g + u"GameType"_qs, QString::number(game->GameType));
      add(g + u"Winner"_qs, QString::number(game->Winner));
      add(g + u"Team1Points"_qs, QString::number(game->Team1Points));
      add(g + u"Team2Points"_qs, QString::number(game->Team2Points));
      AddStatistic(out, g + u"Team1Stats."_qs, game->Team1Stats);
      AddStatistic(out, g + u"Team2Stats."_qs, game->Team2Stats);
      add(g + u"Scores"_qs, QString::number(game->Scores().Count()));
      int scoreNr = 0;
      for (const auto& score : game->Scores()) {
        const QString p = g + QStringLiteral("Score%1.").arg(++scoreNr);
        add(p + u"Action"_qs, QString::number(score->Action));
        add(p + u"Team1Score"_qs, QString::number(score->Team1Score));
        add(p + u"Team2Score"_qs, QString::number(score->Team2Score));
        add(p + u"SecondService"_qs, Bool(score->SecondService));
        add(p + u"Team1ChallengesRemaining"_qs, QString::number(score->Team1ChallengesRemaining));
        add(p + u"Team2ChallengesRemaining"_qs, QString::number(score->Team2ChallengesRemaining));
        add(p + u"ServiceOver"_qs, Bool(score->ServiceOver));
        add(p + u"SwapTeams"_qs, Bool(score->SwapTeams));
        add(p + u"RallyType"_qs, QString::number(score->RallyType));
        add(p + u"Team1GamePoint"_qs, Bool(score->Team1GamePoint));
        add(p + u"Team2GamePoint"_qs, Bool(score->Team2GamePoint));
        add(p + u"StartSeconds"_qs, QString::number(score->StartSeconds));
        add(p + u"EndSeconds"_qs, QString::number(score->EndSeconds));
        for (int i = 0; i < TScore::SituationCount; ++i)
          add(p + QStringLiteral("Situation%1").arg(i), score->Situation(i));
        add(p + u"Service"_qs, QString::number(score->Service));
        add(p + u"Receiver"_qs, QString::number(score->Receiver));
        add(p + u"RightPlayerTeam1"_qs, QString::number(score->RightPlayerTeam1));
        add(p + u"RightPlayerTeam2"_qs, QString::number(score->RightPlayerTeam2));
      }
    }
  }
  return out;
}

void ExpectSameProperties(const TCourt& expected, const TCourt& actual,
                          const std::function<bool(const QString&)>& skipped) {
  const auto want = CourtProperties(expected);
  const auto got = CourtProperties(actual);
  ASSERT_EQ(want.size(), got.size()) << "the courts differ in their number of sets, games or scores";
  for (size_t i = 0; i < want.size(); ++i) {
    if (skipped(want[i].first))
      continue;
    EXPECT_EQ(want[i].second, got[i].second) << want[i].first.toStdString();
  }
}

void ExpectSameProperties(const TCourt& expected, const TCourt& actual, const QSet<QString>& skipped) {
  ExpectSameProperties(expected, actual, [&](const QString& name) {
    return skipped.contains(name) || skipped.contains(u'.' + name.section(u'.', -1));
  });
}

QString OneElementALine(const QString& xml) {
  QString out = xml;
  out.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
  return out;
}

QString XmlError(const QString& xml) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd())
    reader.readNext();
  return reader.hasError() ? reader.errorString() : QString();
}

QString Golden(const char* name) {
  return QStringLiteral(JX_TEST_DATA_DIR "/livescore/livescore_data/") + QLatin1StringView(name);
}

}  // namespace lsfixture

void livescore::PrintTo(const TStatistic& statistic, std::ostream* os) {
  std::vector<std::pair<QString, QString>> counters;
  lsfixture::AddStatistic(counters, QString(), statistic);
  *os << "{";
  for (const auto& [name, value] : counters)
    if (value != u"0")
      *os << " " << name.toStdString() << "=" << value.toStdString();
  *os << " }";
}
