#include "links/livescore/court.h"

#include "foundation/datetime.h"
#include "foundation/systeminfo.h"
#include "foundation/xmlnode.h"
#include "links/livescore/courts.h"
#include "links/livescore/devices.h"
#include "links/livescore/localcomputername.h"
#include "links/livescorexml.h"
#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

TDateTime At(int hour, int minute, int second = 0, int msec = 0) {
  return ComposeDateTime(EncodeDate(2025, 3, 7), EncodeTime(hour, minute, second, msec));
}

// Everything a court can hold besides a match: its identity, devices, stamps and formats.
void FillEverything(TCourt& court) {
  ScriptTennisSingles(court);
  court.HeartBeatTimeStamp = At(15, 30);
  court.HeartBeatCounter = 44;
  court.TimeStampChanged = true;
  court.DialogState = 5;
  court.State = 6;
  court.ViewState = 7;
  court.DeviceCode = u"T-3"_qs;
  court.DefaultDeviceCode = u"T-9"_qs;
  court.PublishToInternet = false;
  court.TripleServiceOrder = u"11,21,12,22,13,23"_qs;
  court.LocalStartTime = At(14, 11);
  court.TeamMatchID = 9;
  court.SetTeam1Points(2);
  court.SetTeam2Points(1);
  court.SetTeam1InitScore(4);
  court.SetTeam2Seed1(8);
  court.SetTeam2Player3XJXID(23003);
  court.SetTeam2Player3LastName(u"Third"_qs);
  court.SetOfficial1NameTypeID(2);
  court.Winner = 1;
  court.WinnerScoreStatus = 3;
  court.TenMinuteRuleActive = true;
  court.SecondService = true;
  court.ShuttlesUsed = 4;
  court.BallInPlay = true;
  court.UseBallInPlay = true;
  court.CameraPosition = cpRight;
  court.Printed = true;
  court.Uploaded = true;
  court.GameFormat = 308;
  court.Service = 11;
  court.Receiver = 21;
}

}  // namespace

TEST(LivescoreCourt, CreateGivesTheTableValues) {
  TCourt court;
  EXPECT_EQ(court.MatchID, 0);
  EXPECT_TRUE(court.PublishToInternet);
  EXPECT_EQ(court.EventType(), 0);
  EXPECT_EQ(court.EventGender, 0);
  EXPECT_EQ(court.BestOfSets, 3);
  EXPECT_EQ(court.SetFormat, 1);
  EXPECT_EQ(court.LastSetFormat, 1);
  EXPECT_EQ(court.GameFormat, 1);
  EXPECT_EQ(court.CameraPosition, cpLeft);
  EXPECT_EQ(court.Sets().Count(), 0);
}

// Clear resets exactly the match data; every other property keeps its value.
TEST(LivescoreCourt, ClearResetsTheMatchAndKeepsTheRest) {
  TCourt court;
  FillEverything(court);
  const auto before = CourtProperties(court);
  ASSERT_GT(court.Sets().Count(), 0);

  court.Clear();

  QHash<QString, QString> reset = {
      {u"MatchID"_qs, u"-1"_qs},
      {u"TeamMatchID"_qs, u"-1"_qs},
      {u"MatchNr"_qs, u"-1"_qs},
      {u"PacketID"_qs, u"0"_qs},
      {u"MatchState"_qs, u"0"_qs},
      {u"DialogState"_qs, u"0"_qs},
      {u"State"_qs, u"0"_qs},
      {u"Round"_qs, QString()},
      {u"PlannedTime"_qs, u"0"_qs},
      {u"StartTime"_qs, u"0"_qs},
      {u"EndTime"_qs, u"0"_qs},
      {u"Event"_qs, QString()},
      {u"Draw"_qs, QString()},
      {u"EventGender"_qs, u"1"_qs},
      {u"EventType"_qs, u"1"_qs},
      {u"DoubleEvent"_qs, u"false"_qs},
      {u"Winner"_qs, u"0"_qs},
      {u"WinnerScoreStatus"_qs, u"0"_qs},
      {u"TenMinuteRuleActive"_qs, u"false"_qs},
      {u"Duration"_qs, u"0"_qs},
      {u"SecondService"_qs, u"false"_qs},
      {u"ShuttlesUsed"_qs, u"0"_qs},
      {u"BallInPlay"_qs, u"false"_qs},
      {u"CameraPosition"_qs, u"0"_qs},
      {u"Service"_qs, u"0"_qs},
      {u"Receiver"_qs, u"0"_qs},
      {u"Sets"_qs, u"0"_qs},
  };
  for (int nr = 1; nr <= 2; ++nr)
    for (const char* field : {"MemberID", "Name", "FirstName", "Country"})
      reset.insert(QStringLiteral("Official%1").arg(nr) + QLatin1StringView(field), QString());
  for (int team = 1; team <= 2; ++team) {
    const QString t = QStringLiteral("Team%1").arg(team);
    for (const char* field : {"", "Flag", "Country"})
      reset.insert(t + QLatin1StringView(field), QString());
    for (const char* field : {"XJXID", "Points", "InitScore"})
      reset.insert(t + QLatin1StringView(field), u"0"_qs);
    for (int nr = 1; nr <= 3; ++nr) {
      const QString p = t + QStringLiteral("Player%1").arg(nr);
      for (const char* field : {"Number", "FirstName", "LastName", "MiddleName", "Flag", "Country",
                                "MemberID", "ForeignID", "Club"})
        reset.insert(p + QLatin1StringView(field), QString());
      reset.insert(p + u"NameTypeID"_qs, u"0"_qs);
      reset.insert(p + u"XJXID"_qs, u"0"_qs);
    }
  }

  const auto after = CourtProperties(court);
  std::map<QString, QString> was(before.begin(), before.end());
  for (const auto& [name, value] : after) {
    if (name.startsWith(u"Team1Stats."_qs) || name.startsWith(u"Team2Stats."_qs)) {
      EXPECT_EQ(value, u"0"_qs) << name.toStdString();
      continue;
    }
    const auto it = reset.constFind(name);
    EXPECT_EQ(value, it != reset.constEnd() ? *it : was[name]) << name.toStdString();
  }
  // The name types of the officials stay; the Asian flags follow them.
  EXPECT_EQ(court.Official1NameTypeID(), 2);
  EXPECT_TRUE(court.Official2AsianName());
  EXPECT_EQ(court.Team1Seed(), u"3/4"_qs);
}

TEST(LivescoreCourt, EventTypeAndDoublesFlagFollowEachOther) {
  struct Step {
    const char* what;
    bool setDouble;  // set DoubleEvent (true) or EventType (false)
    int32_t value;
    int32_t eventType;
    bool doubleEvent;
  };
  const Step steps[] = {
      {"doubles flag on", true, 1, 2, true},        {"triples keeps the flag", false, 3, 3, true},
      {"0 changes nothing", false, 0, 3, true},     {"singles clears the flag", false, 1, 1, false},
      {"doubles sets the flag", false, 2, 2, true}, {"flag off gives singles", true, 0, 1, false},
      {"triples without flag", false, 3, 3, false},
  };
  TCourt court;
  for (const Step& s : steps) {
    if (s.setDouble)
      court.SetDoubleEvent(s.value != 0);
    else
      court.SetEventType(s.value);
    EXPECT_EQ(court.EventType(), s.eventType) << s.what;
    EXPECT_EQ(court.DoubleEvent(), s.doubleEvent) << s.what;
  }
}

TEST(LivescoreCourt, AsianFlagsAreTheNameTypes) {
  TCourt court;
  court.SetTeam2Player3AsianName(true);
  court.SetOfficial2AsianName(true);
  EXPECT_EQ(court.Team2Player3NameTypeID(), 1);
  EXPECT_EQ(court.Official2NameTypeID(), 1);
  court.SetTeam2Player3AsianName(false);
  EXPECT_EQ(court.Team2Player3NameTypeID(), 0);
  // Only name type 1 is the Asian order.
  court.SetTeam1Player2NameTypeID(2);
  EXPECT_FALSE(court.Team1Player2AsianName());
  court.SetTeam1Player2NameTypeID(1);
  EXPECT_TRUE(court.Team1Player2AsianName());
}

TEST(LivescoreCourt, PlayerNames) {
  struct Case {
    const char *first, *middle, *last, *flag;
    bool asian;
    const char *full, *casual, *casualFlag, *initial;
  } cases[] = {
      {"John", "Paul", "Smith", "NED", false, "Smith, John Paul", "John Paul Smith", "John Paul Smith(NED)",
       "J"},
      {"John", "", "Smith", "", false, "Smith, John", "John Smith", "John Smith", "J"},
      {"Lee", "", "", "", false, "", "Lee", "Lee", "L"},
      {"", "", "Smith", "GBR", false, "Smith", "Smith", "Smith(GBR)", ""},
      {"", "Paul", "Smith", "", false, "Smith, Paul", "Paul Smith", "Paul Smith", ""},
      {"Chong", "Wei", "Lee", "MAS", true, "Lee Chong", "Lee Chong", "Lee Chong(MAS)", "C"},
      {"", "", "Lee", "", true, "Lee", "Lee", "Lee", ""},
      {"  Ann ", "", " Ito ", "", false, " Ito , Ann", "Ann  Ito", "Ann  Ito", " "},
      {"", "", "", "", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    TCourt court;
    court.SetTeam2Player2FirstName(QString::fromUtf8(c.first));
    court.SetTeam2Player2MiddleName(QString::fromUtf8(c.middle));
    court.SetTeam2Player2LastName(QString::fromUtf8(c.last));
    court.SetTeam2Player2Flag(QString::fromUtf8(c.flag));
    court.SetTeam2Player2AsianName(c.asian);
    const std::string name = std::string(c.first) + "/" + c.last;
    EXPECT_EQ(court.Team2Player2Name(), QString::fromUtf8(c.full)) << name;
    EXPECT_EQ(court.Team2Player2NameCasual(), QString::fromUtf8(c.casual)) << name;
    EXPECT_EQ(court.Team2Player2NameCasualFlag(), QString::fromUtf8(c.casualFlag)) << name;
    EXPECT_EQ(court.Team2Player2Initial(), QString::fromUtf8(c.initial)) << name;
  }
}

TEST(LivescoreCourt, OfficialNames) {
  TCourt court;
  court.SetOfficial1FirstName(u"Claire"_qs);
  court.SetOfficial1Name(u"Moreau"_qs);
  court.SetOfficial2FirstName(u"Hiro"_qs);
  court.SetOfficial2Name(u"Tanaka"_qs);
  court.SetOfficial2AsianName(true);
  EXPECT_EQ(court.FormatOfficial1Name(), u"Claire Moreau"_qs);
  EXPECT_EQ(court.FormatOfficial2Name(), u"Tanaka Hiro"_qs);
  court.SetOfficial1FirstName(QString());
  EXPECT_EQ(court.FormatOfficial1Name(), u"Moreau"_qs);
}

TEST(LivescoreCourt, DoublesAndTriplesFormatters) {
  struct Case {
    const char *last1, *last2, *last3;
    int max;
    const char *doubles, *triples;
  } cases[] = {
      {"Anderson", "Williams", "", 10, "Ander/Willi", "Ander/Willi/"},
      {"Anderson", "Williams", "", 17, "Anderson/Williams", "Anderson/Williams"},
      {"Ng", "Li", "Wu", 5, "Ng/Li", "Ng/Li"},
      {"Anderson", "Williams", "Baker", 4, "An/Wi", "An/Wi/Ba"},
      {"Anderson", "Williams", "Baker", 3, "A/W", "A/W"},
      {"Anderson", "Williams", "Baker", 1, "/", "/"},
      {"Anderson", "Williams", "", 0, "/", "//"},
  };
  for (const Case& c : cases) {
    TCourt court;
    court.SetTeam1Player1LastName(QString::fromUtf8(c.last1));
    court.SetTeam1Player2LastName(QString::fromUtf8(c.last2));
    court.SetTeam1Player3LastName(QString::fromUtf8(c.last3));
    EXPECT_EQ(court.FormatTeam1Doubles(c.max), QString::fromUtf8(c.doubles)) << c.max;
    EXPECT_EQ(court.FormatTeam1Triples(c.max), QString::fromUtf8(c.triples)) << c.max;
    court.SetTeam2Player1LastName(QString::fromUtf8(c.last1));
    court.SetTeam2Player2LastName(QString::fromUtf8(c.last2));
    EXPECT_EQ(court.FormatTeam2Doubles(c.max), QString::fromUtf8(c.doubles)) << c.max;
  }
}

TEST(LivescoreCourt, CasualNameShortensStepByStep) {
  struct Case {
    const char *first, *middle, *last;
    bool asian;
    int max;
    const char* expected;
  } cases[] = {
      {"John", "", "Smith", false, 10, "John Smith"},
      {"John", "", "Smith", false, 9, "J. Smith"},
      {"John", "", "Smith", false, 5, "Smith"},
      {"John", "Paul", "Smith", false, 13, "J. Paul Smith"},
      {"John", "Paul", "Smith", false, 12, "Paul Smith"},
      {"John", "Paul", "Smith", false, 9, "Paul Sm..."},
      {"John", "", "Smith", false, 2, "Smith"},
      {"John", "", "Smith", false, 3, "S..."},
      {"", "", "Wolfeschlegelstein", false, 8, "Wolfes..."},
      {"Chong", "", "Lee", true, 7, "Lee C."},
  };
  for (const Case& c : cases) {
    TCourt court;
    court.SetTeam1Player3FirstName(QString::fromUtf8(c.first));
    court.SetTeam1Player3MiddleName(QString::fromUtf8(c.middle));
    court.SetTeam1Player3LastName(QString::fromUtf8(c.last));
    court.SetTeam1Player3AsianName(c.asian);
    EXPECT_EQ(court.FormatTeam1Player3NameCasual(c.max), QString::fromUtf8(c.expected)) << c.expected;
  }
}

TEST(LivescoreCourt, SeedTexts) {
  const struct {
    int32_t seed1, seed2;
    const char* text;
  } cases[] = {{3, 3, "3"}, {3, 4, "3/4"}, {0, 4, ""}, {5, 0, "5"}, {0, 0, ""}};
  for (const auto& c : cases) {
    TCourt court;
    court.SetTeam2Seed1(c.seed1);
    court.SetTeam2Seed2(c.seed2);
    EXPECT_EQ(court.Team2Seed(), QString::fromUtf8(c.text)) << c.seed1 << "/" << c.seed2;
  }
}

TEST(LivescoreCourt, DurationInWholeMinutes) {
  const struct {
    const char* what;
    bool withSet;
    TDateTime start, end;
    int32_t minutes;
  } cases[] = {
      {"ninety minutes", true, At(14, 0), At(15, 30), 90},
      {"cut, not rounded", true, At(14, 0), At(14, 59, 59, 999), 59},
      {"end before start", true, At(15, 30), At(14, 0), 90},
      {"no set yet", false, At(14, 0), At(15, 30), 0},
      {"no start", true, 0, At(15, 30), 0},
      {"no end", true, At(14, 0), 0, 0},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.Duration = 77;
    if (c.withSet)
      court.Sets().Add();
    court.StartTime = c.start;
    court.EndTime = c.end;
    court.CalculateDuration();
    EXPECT_EQ(court.Duration, c.minutes) << c.what;
  }
}

TEST(LivescoreCourt, LocalStartTimeIsNowLessThePlayingTime) {
  TFakeClock clock(At(18, 0));
  TCourt court;
  court.StartTime = At(14, 0);
  court.EndTime = At(15, 30);
  court.CalculateLocalStartTime(clock);
  EXPECT_NEAR(court.LocalStartTime, At(16, 30), 1e-9);
}

TEST(LivescoreCourt, MatchWinnerFromSetsWon) {
  const struct {
    int32_t bestOf;
    const char* sets;  // winner of each set
    int32_t winner;
  } cases[] = {
      {3, "11", 1}, {3, "12", 0}, {3, "212", 2}, {5, "12121", 1}, {5, "1122", 0}, {1, "2", 2},
      {3, "", 0},   {3, "10", 0}, {0, "", 0},    {0, "12", 0},    {-1, "", 0},    {2, "1", 1},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.BestOfSets = c.bestOf;
    for (const char* w = c.sets; *w; ++w)
      court.Sets().Add()->Winner = *w - '0';
    court.Winner = 9;
    court.CheckWinnerStatus();
    EXPECT_EQ(court.Winner, c.winner) << "best of " << c.bestOf << ", sets " << c.sets;
  }
}

TEST(LivescoreCourt, LastScoreReadOuts) {
  TCourt court;
  EXPECT_EQ(court.Team1Score(), 0);
  EXPECT_FALSE(court.Reverse());
  TSet* set = court.Sets().Add();
  set->Winner = 2;
  TGame* game = set->Games().Add();
  EXPECT_EQ(court.Team2Score(), 0);
  TScore* score = game->Scores().Add();
  score->Team1Score = 3;
  score->Team2Score = 5;
  score->SwapTeams = true;
  EXPECT_EQ(court.Team1Score(), 3);
  EXPECT_EQ(court.Team2Score(), 5);
  EXPECT_TRUE(court.Reverse());
  // A new set without games hides the last score.
  court.Sets().Add()->Winner = 2;
  EXPECT_EQ(court.Team1Score(), 0);
  EXPECT_EQ(court.Team2Sets(), 2);
  EXPECT_EQ(court.Team1Sets(), 0);
  EXPECT_EQ(court.PlayTime(), 0);
  EXPECT_EQ(court.Team1TimeSinceLastScore(), 0);
}

TEST(LivescoreCourt, SituationsOfTheMatch) {
  const struct {
    const char* what;
    int32_t action;
    std::vector<std::pair<int, const char*>> situations;
    bool has, scoreSheet;
    int32_t timeOuts1, timeOuts2;
  } cases[] = {
      {"nothing", 3, {}, false, false, 0, 0},
      {"situation text on a point", 3, {{0, "T"}}, false, false, 1, 0},
      {"empty situation", 99, {}, true, false, 0, 0},
      {"challenge won", 99, {{4, "CW"}}, true, false, 0, 0},
      {"challenge lost twice", 99, {{0, "CL"}, {1, "CL"}}, true, true, 0, 0},
      {"time-out", 99, {{5, "T"}}, true, true, 0, 1},
      {"both teams' time-outs", 99, {{2, "T"}, {3, "T"}, {4, "T"}}, true, true, 1, 2},
      {"injury", 99, {{1, "INJ"}}, true, true, 0, 0},
  };
  for (const auto& c : cases) {
    TCourt court;
    TScore* score = court.Sets().Add()->Games().Add()->Scores().Add();
    score->Action = c.action;
    for (const auto& [index, text] : c.situations)
      score->Situation(index) = QString::fromUtf8(text);
    EXPECT_EQ(court.HasSituation(), c.has) << c.what;
    EXPECT_EQ(court.HasScoreSheetSituation(), c.scoreSheet) << c.what;
    EXPECT_EQ(court.TimeOutUsed(1), c.timeOuts1) << c.what;
    EXPECT_EQ(court.TimeOutUsed(2), c.timeOuts2) << c.what;
    EXPECT_EQ(court.TimeOutUsed(3), 0) << c.what;
  }
}

TEST(LivescoreCourt, HeartBeatGroup) {
  const struct {
    const char* code;
    TDateTime stamp;
    const char* items;
  } cases[] = {
      {"C1", At(9, 30), "Code,MatchID,HeartBeatTimeStamp"},
      {"", At(9, 30), "MatchID,HeartBeatTimeStamp"},
      {"C1", 0, "Code,MatchID"},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.Code = QString::fromUtf8(c.code);
    court.MatchID = 17;
    court.HeartBeatTimeStamp = c.stamp;
    TLivescoreXml doc(u"HEARTBEAT"_qs);
    court.AddHeartBeatInfo(doc, doc.Action());
    TXMLNode* group = doc.GetGroup(doc.Action(), u"HeartBeat"_qs);
    ASSERT_NE(group, nullptr);
    QStringList ids;
    for (int i = 0; i < group->Nodes().Count(); ++i)
      ids << group->Nodes().GetItem(i)->Attributes().Find(u"ID")->Value();
    EXPECT_EQ(ids.join(u','), QString::fromUtf8(c.items));
    EXPECT_EQ(doc.GetItemAsInteger(group, u"MatchID"_qs), 17);
    EXPECT_NEAR(doc.GetItemAsDateTime(group, u"HeartBeatTimeStamp"_qs), c.stamp, 1e-8);
  }
}

TEST(LivescoreCourt, LocalComputerNameHasAtMostFifteenCharacters) {
  const QString name = LocalComputerName();
  EXPECT_LE(name.size(), 15);
  EXPECT_EQ(name, GetComputerNameStr().left(15));
}

TEST(LivescoreCourts, FindByIdCodeAndMatch) {
  TCourts courts;
  const struct {
    int32_t id;
    const char* code;
    int32_t match;
  } rows[] = {{1, "A", 10}, {2, "a", 11}, {2, "B", 12}, {3, "A", 10}};
  for (const auto& r : rows) {
    TCourt* court = courts.Add();
    court->ID = r.id;
    court->Code = QString::fromUtf8(r.code);
    court->MatchID = r.match;
  }
  EXPECT_EQ(courts.FindCourt(2), courts.Items(1));
  EXPECT_EQ(courts.FindCourt(9), nullptr);
  EXPECT_EQ(courts.FindCourt(u"a"_qs), courts.Items(1));
  EXPECT_EQ(courts.FindCourt(u"A"_qs), courts.Items(0));
  EXPECT_EQ(courts.FindCourt(u"b"_qs), nullptr);
  EXPECT_EQ(courts.FindMatch(10), courts.Items(0));
  EXPECT_EQ(courts.FindMatch(13), nullptr);
  EXPECT_THROW(courts.Items(4), ERangeError);

  TCourt source;
  ScriptTennisSingles(source);
  courts.SetItems(3, source);
  ExpectSameProperties(source, *courts.Items(3));
  EXPECT_EQ(courts.Items(3)->Sets().ParentCourt(), courts.Items(3));
  EXPECT_EQ(courts.Items(3)->Sets().Items(0)->ParentCourt(), courts.Items(3));
}

TEST(LivescoreCourts, LoadFromPathTakesXmlFilesOfTheFolderOnly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto write = [&](const QString& name, const QString& code) {
    TCourt court;
    court.Code = code;
    court.SaveToXMLFile(dir.filePath(name));
  };
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_qs));
  write(u"a.XML"_qs, u"A"_qs);
  write(u"b.xml"_qs, u"B"_qs);
  write(u"c.txt"_qs, u"C"_qs);
  write(u"sub/d.xml"_qs, u"D"_qs);
  write(u".e.xml"_qs, u"E"_qs);
  write(u"f.xml.bak"_qs, u"F"_qs);

  TCourts courts;
  courts.Add()->Code = u"old"_qs;
  courts.LoadFromPath(dir.path());
  QStringList codes;
  for (int i = 0; i < courts.Count(); ++i)
    codes << courts.Items(i)->Code;
  codes.sort();
  EXPECT_EQ(codes, (QStringList{u"A"_qs, u"B"_qs}));
  for (int i = 0; i < courts.Count(); ++i)
    EXPECT_TRUE(
        courts.Items(i)->FileName.endsWith(courts.Items(i)->Code == u"A" ? u"a.XML"_qs : u"b.xml"_qs));
}

TEST(LivescoreDevices, FindDeviceByExactCode) {
  TDevices devices;
  devices.Add()->Code = u"T1"_qs;
  devices.Add()->Code = u"t1"_qs;
  TDevice copy;
  copy.Code = u"T2"_qs;
  copy.Battery = 80;
  devices.SetItems(1, copy);
  EXPECT_EQ(devices.FindDevice(u"T1"_qs), devices.Items(0));
  EXPECT_EQ(devices.FindDevice(u"T2"_qs), devices.Items(1));
  EXPECT_EQ(devices.Items(1)->Battery, 80);
  EXPECT_EQ(devices.FindDevice(u"t1"_qs), nullptr);
  EXPECT_THROW(devices.Items(2), ERangeError);
}

}  // namespace livescore
