#include "links/livescore/court.h"

#include "foundation/datetime.h"
#include "foundation/domreaders.h"
#include "foundation/xmlnode.h"
#include "links/linkerror.h"
#include "links/livescorexml.h"
#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

// What the message form does not carry.
const QSet<QString> NotInMessageForm = {
    u"HeartBeatTimeStamp"_qs,  u"HeartBeatCounter"_qs,  u"TimeStampChanged"_qs,   u"DialogState"_qs,
    u"DefaultDeviceCode"_qs,   u"PublishToInternet"_qs, u"TripleServiceOrder"_qs, u"LocalStartTime"_qs,
    u"TenMinuteRuleActive"_qs, u"GameFormat"_qs,
};

// What the own form does not carry; its reader also passes over the ball-in-play switch.
QSet<QString> NotInOwnForm() {
  QSet<QString> skipped = NotInMessageForm;
  skipped.insert(u"UseBallInPlay"_qs);
  return skipped;
}

QString MessageText(const TCourt& court, bool scoreboard = false) {
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  court.AddToXML(doc, doc.Action(), scoreboard);
  return doc.AsUnicodeString();
}

// The court as the other side of the link reads it from the message text.
void ReadMessage(const QString& text, TCourt& court) {
  TLivescoreXml doc;
  doc.LoadFromString(text);
  TXMLNode* group = doc.GetGroup(doc.Action(), u"Court"_qs);
  ASSERT_NE(group, nullptr);
  court.LoadFromXML(doc, group);
}

// Runs the own-form reader on a COURT text; the error it raised, or empty.
QString ReadOwn(const QString& text, TCourt& court) {
  QDomDocument dom;
  if (!dom.setContent(text))
    return u"not XML"_qs;
  try {
    court.ReadFromXML(FindDomChildNode(dom, u"COURT"_qs));
  } catch (const ELinkError& e) {
    return e.Message();
  }
  return QString();
}

// The items or elements the group has, by ID.
QStringList ItemIDs(TXMLNode* group) {
  QStringList ids;
  for (int i = 0; i < group->Nodes().Count(); ++i)
    if (TXMLAttribute* id = group->Nodes().GetItem(i)->Attributes().Find(u"ID"))
      ids << id->Value();
  return ids;
}

// Takes the child group out of its parent.
void Remove(TXMLNode* parent, TXMLNode* child) {
  ASSERT_NE(child, nullptr);
  for (int i = 0; i < parent->Nodes().Count(); ++i)
    if (parent->Nodes().GetItem(i) == child)
      return parent->Nodes().Delete(i);
}

TXMLNode* CourtGroup(TLivescoreXml& doc, const TCourt& court, bool scoreboard = false) {
  court.AddToXML(doc, doc.Action(), scoreboard);
  return doc.GetGroup(doc.Action(), u"Court"_qs);
}

// A court with a name in every text that the forms carry, each needing escaping.
void Awkward(TCourt& court) {
  const QString nasty = u"O'Brien & \"Sons\" <b>]]>x]]]]>"_qs;
  ScriptBadmintonDoubles(court);
  court.Name = nasty;
  court.TournamentName = nasty;
  court.TournamentCode = nasty;
  court.TournamentLink = nasty;
  court.Event = nasty;
  court.Draw = nasty;
  court.Round = nasty;
  court.Code = nasty;
  court.DeviceCode = nasty;
  for (int nr = 1; nr <= 2; ++nr) {
    court.Official(nr).MemberID = nasty;
    court.Official(nr).Name = nasty;
    court.Official(nr).FirstName = nasty;
    court.Official(nr).Country = nasty;
  }
  for (int team = 1; team <= 2; ++team) {
    court.Team(team).Name = nasty;
    court.Team(team).Flag = nasty;
    court.Team(team).Country = nasty;
    for (int nr = 1; nr <= 3; ++nr) {
      TCourtPlayer& p = court.Player(team, nr);
      p.XJXID = team * 100 + nr;
      p.Number = p.FirstName = p.LastName = p.MiddleName = p.Flag = p.Country = p.MemberID = p.ForeignID =
          p.Club = nasty;
    }
  }
  court.Sets().Items(0)->Games().Items(0)->Scores().Items(3)->Situation(2) = nasty;
}

}  // namespace

TEST(LivescoreMessageForm, OptionalItems) {
  const struct {
    const char* what;
    std::function<void(TCourt&)> change;
    const char* item;
    bool present;
  } cases[] = {
      {"no tie", [](TCourt& c) { c.TeamMatchID = 0; }, "TeamMatchID", false},
      {"no tie after Clear", [](TCourt& c) { c.TeamMatchID = -1; }, "TeamMatchID", false},
      {"a tie", [](TCourt& c) { c.TeamMatchID = 5; }, "TeamMatchID", true},
      {"no code", [](TCourt& c) { c.Code.clear(); }, "Code", false},
      {"no time stamp", [](TCourt& c) { c.TimeStamp = 0; }, "TimeStamp", false},
      {"singles", [](TCourt& c) { c.SetEventType(1); }, "IsDoublesEvent", false},
      {"doubles", [](TCourt& c) { c.SetEventType(2); }, "IsDoublesEvent", true},
      {"no gender", [](TCourt& c) { c.EventGender = 0; }, "EventGender", false},
      {"no server", [](TCourt& c) { c.Service = 0; }, "Service", false},
      {"a server", [](TCourt& c) { c.Service = 21; }, "Service", true},
      {"first service", [](TCourt& c) { c.SecondService = false; }, "ServiceIsSecondService", false},
      {"second service", [](TCourt& c) { c.SecondService = true; }, "ServiceIsSecondService", true},
      {"challenges always", [](TCourt& c) { c.Team1ChallengesRemaining = 0; }, "Team1Challenges", true},
      {"camera on the left", [](TCourt& c) { c.CameraPosition = cpLeft; }, "CameraPosition", false},
      {"camera on the right", [](TCourt& c) { c.CameraPosition = cpRight; }, "CameraPosition", true},
      {"printed always", [](TCourt& c) { c.Printed = false; }, "Printed", true},
      {"no ball in play", [](TCourt& c) { c.BallInPlay = false; }, "BallInPlay", false},
      {"no start score", [](TCourt& c) { c.SetTeam2InitScore(0); }, "Team2InitScore", false},
      {"a start score", [](TCourt& c) { c.SetTeam2InitScore(15); }, "Team2InitScore", true},
  };
  for (const auto& c : cases) {
    TCourt court;
    ScriptTennisSingles(court);
    c.change(court);
    TLivescoreXml doc(u"SETMATCHONCOURT"_qs);
    EXPECT_EQ(ItemIDs(CourtGroup(doc, court)).contains(QString::fromUtf8(c.item)), c.present) << c.what;
  }
}

TEST(LivescoreMessageForm, ScoreSettingsAndPlayerThree) {
  TCourt court;
  ScriptTennisSingles(court);
  court.BestOfSets = 0;
  court.LastSetFormat = 0;
  TLivescoreXml doc(u"SETMATCHONCOURT"_qs);
  TXMLNode* group = CourtGroup(doc, court);
  EXPECT_EQ(ItemIDs(doc.GetGroup(group, u"ScoreSettings"_qs)), QStringList{u"SetFormat"_qs});
  EXPECT_EQ(ItemIDs(doc.GetGroup(group, u"Team1"_qs)),
            (QStringList{u"XJXID"_qs, u"Name"_qs, u"CountryName"_qs, u"CountryCode"_qs, u"Seed1"_qs,
                         u"Seed2"_qs, u"Player1"_qs, u"Player2"_qs}));

  court.SetTeam1Player3XJXID(13);
  TLivescoreXml withThree(u"SETMATCHONCOURT"_qs);
  EXPECT_TRUE(ItemIDs(withThree.GetGroup(CourtGroup(withThree, court), u"Team1"_qs)).contains(u"Player3"_qs));
}

TEST(LivescoreMessageForm, ScoreboardsGetTheLastScoreOfEachGame) {
  TCourt court;
  ScriptTennisSingles(court);
  TGame* long_game = court.Sets().Items(0)->Games().Add();
  long_game->GameType = 5;
  for (int i = 0; i < 30; ++i)
    AddPoint(*long_game, i % 3 ? 3 : 4, {11, 21, 11, 21});
  long_game->LastScore()->Team2Player1Situation = u"T"_qs;
  for (bool scoreboard : {false, true}) {
    TLivescoreXml doc(u"SETMATCHONCOURT"_qs);
    TXMLNode* sets = doc.GetGroup(CourtGroup(doc, court, scoreboard), u"Sets"_qs);
    TXMLNode* games = doc.GetGroup(sets->Nodes().GetItem(0), u"Games"_qs);
    TXMLNode* scores = doc.GetGroup(games->Nodes().GetItem(5), u"Scores"_qs);
    ASSERT_EQ(scores->Nodes().Count(), scoreboard ? 1 : 30);
    TXMLNode* last = scores->Nodes().GetItem(scores->Nodes().Count() - 1);
    EXPECT_EQ(doc.GetItemAsInteger(last, u"T1"_qs), 20);
    EXPECT_EQ(doc.GetItemAsInteger(last, u"T2"_qs), 10);
    if (scoreboard)
      EXPECT_EQ(ItemIDs(last), (QStringList{u"ID"_qs, u"T1"_qs, u"T2"_qs, u"Service"_qs, u"Receiver"_qs,
                                            u"SwapTeams"_qs, u"T2P1Situation"_qs}));
    else
      EXPECT_EQ(ItemIDs(last).size(), 18);
  }
}

TEST(LivescoreMessageForm, ReadersQuirks) {
  TCourt full;
  ScriptTennisSingles(full);
  full.MatchState = 0;
  full.TournamentCode.clear();
  full.BestOfSets = 5;
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  TXMLNode* group = CourtGroup(doc, full);
  // The writer names it "TimeStamp"; the reader asks for "Timestamp".
  ASSERT_TRUE(ItemIDs(group).contains(u"TimeStamp"_qs));
  TXMLNode* settings = doc.GetGroup(group, u"ScoreSettings"_qs);
  Remove(group, settings);
  Remove(group, doc.GetGroup(group, u"Official1"_qs));
  Remove(group, doc.GetGroup(group, u"Team2"_qs));
  TXMLNode* team1 = doc.GetGroup(group, u"Team1"_qs);
  Remove(team1, doc.GetGroup(team1, u"Player2"_qs));
  Remove(group, doc.GetGroup(group, u"Sets"_qs));

  TCourt court;
  court.TournamentCode = u"KEEP"_qs;
  court.SetOfficial1Name(u"Gone"_qs);
  court.SetOfficial1MemberID(u"X"_qs);
  court.SetOfficial1Country(u"BEL"_qs);
  court.SetOfficial1NameTypeID(1);
  court.SetTeam2(u"Stays"_qs);
  court.SetTeam2Player1LastName(u"Stays too"_qs);
  court.SetTeam1Player2LastName(u"Partner"_qs);
  court.Sets().Add()->Games().Add();
  TLivescoreXml received;
  received.LoadFromString(doc.AsUnicodeString());
  court.LoadFromXML(received, received.GetGroup(received.Action(), u"Court"_qs));

  EXPECT_EQ(court.MatchID, 101);
  EXPECT_EQ(court.MatchState, 1);
  EXPECT_EQ(court.TimeStamp, full.TimeStamp);
  EXPECT_EQ(court.TournamentCode, u"KEEP"_qs);
  EXPECT_EQ(court.BestOfSets, 0);
  EXPECT_EQ(court.SetFormat, 0);
  EXPECT_EQ(court.LastSetFormat, 0);
  EXPECT_EQ(court.Official1Name(), QString());
  EXPECT_EQ(court.Official1MemberID(), QString());
  EXPECT_EQ(court.Official1Country(), QString());
  EXPECT_EQ(court.Official1NameTypeID(), 1);
  EXPECT_EQ(court.Official2Name(), u"Tanaka"_qs);
  EXPECT_EQ(court.Team2(), u"Stays"_qs);
  EXPECT_EQ(court.Team2Player1LastName(), u"Stays too"_qs);
  EXPECT_EQ(court.Team1Player2LastName(), u"Partner"_qs);
  EXPECT_EQ(court.Team1Player1LastName(), u"Smith"_qs);
  ASSERT_EQ(court.Sets().Count(), 1);
  EXPECT_EQ(court.Sets().Items(0)->Games().Count(), 1);

  // A court without a match stays without a state.
  TCourt free;
  free.MatchID = 0;
  TCourt read;
  ReadMessage(MessageText(free), read);
  EXPECT_EQ(read.MatchState, 0);
}

TEST(LivescoreMessageForm, EventTypeAfterTheDoublesFlag) {
  const struct {
    bool doubles;
    int32_t eventType;
    int32_t readType;
    bool readDoubles;
  } cases[] = {{true, 0, 2, true},
               {false, 0, 1, false},
               {true, 3, 3, true},
               {false, 3, 3, false},
               {true, 1, 1, false}};
  for (const auto& c : cases) {
    TLivescoreXml doc(u"MATCHFINISHED"_qs);
    TXMLNode* group = doc.AddGroup(doc.Action(), u"Court"_qs);
    if (c.doubles)
      doc.AddBooleanItem(group, u"IsDoublesEvent"_qs, true);
    doc.AddIntegerItem(group, u"eventtype"_qs, c.eventType);
    TCourt court;
    court.SetEventType(3);
    court.LoadFromXML(doc, group);
    EXPECT_EQ(court.EventType(), c.readType) << c.doubles << " " << c.eventType;
    EXPECT_EQ(court.DoubleEvent(), c.readDoubles) << c.doubles << " " << c.eventType;
  }
}

TEST(LivescoreMessageForm, NamesMatchWithoutRegardToCase) {
  TLivescoreXml doc;
  doc.LoadFromString(
      u"<KORVELXML><GROUP ID=\"ACTION\"><ITEM ID=\"id\" TYPE=\"String\">MATCHFINISHED</ITEM>"
      "<GROUP ID=\"COURT\"><ITEM ID=\"MATCHID\" TYPE=\"Integer\">12</ITEM>"
      "<ITEM ID=\"matchid\" TYPE=\"Integer\">99</ITEM>"
      "<GROUP ID=\"team1\"><ITEM ID=\"NAME\" TYPE=\"String\">Up</ITEM></GROUP>"
      "<GROUP ID=\"SETS\"><GROUP ID=\"SET\"><ITEM ID=\"T1\" TYPE=\"Integer\">1</ITEM></GROUP>"
      "<GROUP ID=\"Anything\"><ITEM ID=\"t2\" TYPE=\"Integer\">1</ITEM></GROUP></GROUP>"
      "</GROUP></GROUP></KORVELXML>"_qs);
  TCourt court;
  court.LoadFromXML(doc, doc.GetGroup(doc.Action(), u"court"_qs));
  EXPECT_EQ(court.MatchID, 12);
  EXPECT_EQ(court.MatchState, 1);
  EXPECT_EQ(court.Team1(), u"Up"_qs);
  // Every child of the Sets group is a set, whatever its name.
  ASSERT_EQ(court.Sets().Count(), 2);
  EXPECT_EQ(court.Sets().Items(1)->Team2Points, 1);
}

TEST(LivescoreMessageForm, ScriptedMatchesComeBackPropertyByProperty) {
  for (auto script : {ScriptTennisSingles, ScriptBadmintonDoubles, Awkward}) {
    TCourt court;
    script(court);
    const QString text = MessageText(court);
    EXPECT_EQ(XmlError(text), QString());
    TCourt read;
    ReadMessage(text, read);
    ExpectSameProperties(court, read, NotInMessageForm);
  }
}

TEST(LivescoreMessageForm, Golden) {
  TCourt tennis;
  ScriptTennisSingles(tennis);
  ExpectGolden(Golden("message_tennis"), OneElementALine(MessageText(tennis)));
  TCourt badminton;
  ScriptBadmintonDoubles(badminton);
  ExpectGolden(Golden("message_badminton_scoreboard"), OneElementALine(MessageText(badminton, true)));
}

TEST(LivescoreOwnForm, PlayerElementsOfEachSide) {
  TCourt court;
  ScriptTennisSingles(court);
  court.SetTeam2Player3XJXID(23);
  const QString xml = court.XML(false);
  for (const char* element : {"<P1FNAME>", "<P2FNAME>", "<P2XJXID>0</P2XJXID>", "<P2ASIAN>False</P2ASIAN>"})
    EXPECT_EQ(xml.count(QString::fromUtf8(element)), 2) << element;
  EXPECT_EQ(xml.count(u"<P3XJXID>23</P3XJXID>"_qs), 1);
  EXPECT_EQ(xml.count(u"<P3"_qs), 11);
  EXPECT_FALSE(xml.contains(u'\n'));
  EXPECT_FALSE(xml.startsWith(u"<?xml"_qs));
}

TEST(LivescoreOwnForm, SetsWithoutGames) {
  TCourt court;
  ScriptTennisSingles(court);
  const QString xml = court.Sets().XML(false);
  EXPECT_EQ(
      xml,
      u"<SETS><SET ID=\"1\" T1=\"1\" T2=\"0\" W=\"1\" V=\"0\" AV=\"0\" TYPE=\"104\"><ST YEAR=\"2025\" "
      "MONTH=\"3\" DAY=\"7\" H=\"14\" M=\"10\" S=\"0\" MS=\"0\" /></SET><SET ID=\"2\" T1=\"2\" T2=\"0\" "
      "W=\"1\" V=\"0\" AV=\"1\" TYPE=\"104\"><ST YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"14\" M=\"52\" "
      "S=\"0\" MS=\"0\" /></SET></SETS>"_qs);
  TCourt read;
  EXPECT_EQ(ReadOwn(court.XML(false), read), QString());
  ASSERT_EQ(read.Sets().Count(), 2);
  EXPECT_EQ(read.Sets().Items(0)->Games().Count(), 0);
  EXPECT_EQ(read.Sets().Items(1)->StartTime, court.Sets().Items(1)->StartTime);
  EXPECT_EQ(read.Sets().Items(1)->SettingID, 1);
}

TEST(LivescoreOwnForm, ExtensionsReadBackToTheirSetting) {
  const struct {
    int32_t settingID;
    const char* attributes;
  } cases[] = {{0, "V=\"0\" AV=\"0\""}, {1, "V=\"0\" AV=\"1\""}, {2, "V=\"1\" AV=\"1\""}};
  for (const auto& c : cases) {
    TCourt court;
    court.Sets().Add()->SettingID = c.settingID;
    EXPECT_TRUE(court.Sets().XML(true).contains(QString::fromUtf8(c.attributes))) << c.settingID;
    TCourt read;
    EXPECT_EQ(ReadOwn(court.XML(true), read), QString());
    EXPECT_EQ(read.Sets().Items(0)->SettingID, c.settingID);
  }
}

TEST(LivescoreOwnForm, Dates) {
  TCourt court;
  court.PlannedTime = ComposeDateTime(EncodeDate(2025, 3, 7), EncodeTime(14, 5, 0, 0));
  court.StartTime = ComposeDateTime(EncodeDate(2025, 3, 7), EncodeTime(14, 5, 9, 250));
  const QString xml = court.XML(false);
  EXPECT_TRUE(xml.contains(
      u"<PLANNEDTIME YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"14\" M=\"5\" S=\"0\" MS=\"0\" />"_qs));
  EXPECT_TRUE(xml.contains(
      u"<STARTTIME YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"14\" M=\"5\" S=\"9\" MS=\"250\" />"_qs));
  EXPECT_TRUE(xml.contains(u"<ENDTIME/>"_qs));
  EXPECT_TRUE(xml.contains(u"<TIMESTAMP/>"_qs));
  TCourt read;
  read.EndTime = 5;
  EXPECT_EQ(ReadOwn(xml, read), QString());
  EXPECT_EQ(read.PlannedTime, court.PlannedTime);
  EXPECT_NEAR(read.StartTime, court.StartTime, 0.5 / MSecsPerDay);
  EXPECT_EQ(read.EndTime, 0);

  // A date without a day reads as none.
  TCourt partial;
  EXPECT_EQ(ReadOwn(u"<COURT><EVENT/><SERVICE/><PLANNEDTIME YEAR=\"2025\" MONTH=\"3\" DAY=\"0\" H=\"9\" />"
                    "</COURT>"_qs,
                    partial),
            QString());
  EXPECT_EQ(partial.PlannedTime, 0);
}

TEST(LivescoreOwnForm, ReaderQuirks) {
  TCourt court;
  court.TournamentCode = u"KEEP"_qs;
  court.UseBallInPlay = true;
  court.SetTeam1(u"Gone"_qs);
  court.SetTeam1Player1LastName(u"Gone"_qs);
  court.SetTeam1Seed1(2);
  const QString xml =
      u"<court ID=\"4\" matchnr=\"5\" PRINTED=\"-1\" UPLOADED=\"x\" MATCHID=\"twelve\">"
      "<tournamentcode></tournamentcode><UseBallInPlay>0</UseBallInPlay><BALLINPLAY>-1</BALLINPLAY>"
      "<Event GENDER=\"2\" DOUBLE=\"True\" EVENTTYPE=\"0\">Women's Doubles</Event>"
      "<SERVICE SECOND=\"1\">12</SERVICE><OFFICIAL1ASIAN>True</OFFICIAL1ASIAN></court>"_qs;
  QDomDocument dom;
  ASSERT_TRUE(dom.setContent(xml));
  court.ReadFromXML(FindDomChildNode(dom, u"COURT"_qs));
  EXPECT_EQ(court.ID, 4);
  // Attributes go by their exact names.
  EXPECT_EQ(court.MatchNr, 0);
  EXPECT_TRUE(court.Printed);
  EXPECT_FALSE(court.Uploaded);
  EXPECT_EQ(court.MatchID, 0);
  EXPECT_EQ(court.TournamentCode, u"KEEP"_qs);
  EXPECT_TRUE(court.UseBallInPlay);
  EXPECT_TRUE(court.BallInPlay);
  EXPECT_EQ(court.Event, u"Women's Doubles"_qs);
  EXPECT_EQ(court.EventGender, 2);
  EXPECT_EQ(court.EventType(), 2);
  EXPECT_TRUE(court.DoubleEvent());
  EXPECT_EQ(court.Service, 12);
  EXPECT_TRUE(court.SecondService);
  EXPECT_EQ(court.Official1NameTypeID(), 1);
  // Without TEAM1 its properties become empty.
  EXPECT_EQ(court.Team1(), QString());
  EXPECT_EQ(court.Team1Player1LastName(), QString());
  EXPECT_EQ(court.Team1Seed1(), 0);
}

TEST(LivescoreOwnForm, MissingEventOrService) {
  const struct {
    const char* xml;
    const char* error;
  } cases[] = {
      {"<COURT><NAME>Court 1</NAME><SERVICE>11</SERVICE></COURT>", "EVENT Expected"},
      {"<COURT><NAME>Court 1</NAME><EVENT>MS</EVENT><DRAW>Main</DRAW></COURT>", "SERVICE Expected"},
      {"<COURT><NAME>Court 1</NAME><EVENT>MS</EVENT><SERVICE/></COURT>", ""},
  };
  for (const auto& c : cases) {
    TCourt court;
    EXPECT_EQ(ReadOwn(QString::fromUtf8(c.xml), court), QString::fromUtf8(c.error)) << c.xml;
    // What came before the failure was read.
    EXPECT_EQ(court.Name, u"Court 1"_qs);
  }
}

TEST(LivescoreOwnForm, FilesWithAndWithoutByteOrderMark) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TCourt source;
  ScriptBadmintonDoubles(source);
  const QString plain = dir.filePath(u"plain.xml"_qs);
  source.SaveToXMLFile(plain);
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(QString::fromUtf8(bytes), source.XML(true));
  const QString marked = dir.filePath(u"marked.xml"_qs);
  QFile out(marked);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("\xEF\xBB\xBF" + bytes);
  out.close();
  for (const QString& name : {plain, marked}) {
    TCourt read;
    QString error;
    EXPECT_TRUE(read.LoadFromXMLFile(name, &error)) << error.toStdString();
    EXPECT_EQ(read.FileName, name);
    ExpectSameProperties(source, read, NotInOwnForm());
  }
}

TEST(LivescoreOwnForm, BadFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    const char* content;  // none: the file does not exist
    const char* error;
  } cases[] = {
      {"missing.xml", nullptr, "cannot be read"},
      {"empty.xml", "", "Invalid XML"},
      {"cut.xml", "<COURT ID=\"1\"><EVENT>MS</EV", "Invalid XML"},
      {"text.xml", "not xml at all", "Invalid XML"},
      {"other.xml", "<MATCH><COURT/></MATCH>", "Invalid Root Node"},
      {"noevent.xml", "<?xml version=\"1.0\"?><COURT><SERVICE>0</SERVICE></COURT>", "EVENT Expected"},
      {"noservice.xml", "<COURT><EVENT/></COURT>", "SERVICE Expected"},
      {"baddate.xml", "<COURT><EVENT/><SERVICE/><STARTTIME YEAR=\"99999\" MONTH=\"1\" DAY=\"1\"/></COURT>",
       ""},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    if (c.content) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    TCourt court;
    court.Code = u"C1"_qs;
    QString error;
    const bool loaded = court.LoadFromXMLFile(path, &error);
    EXPECT_EQ(court.FileName, path);
    if (*c.error == 0) {
      // A date beyond the calendar is a fault of the file, reported like the others.
      EXPECT_FALSE(loaded) << c.name;
      EXPECT_FALSE(error.isEmpty()) << c.name;
      continue;
    }
    EXPECT_FALSE(loaded) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.name << ": " << error.toStdString();
  }
}

TEST(LivescoreOwnForm, HostileFilesAreRefusedAndLeaveTheCourtAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TCourt played;
  ScriptTennisSingles(played);
  const QByteArray good = played.XML(true).toUtf8();
  // The court's own file with `inside` put before its sets.
  auto withinCourt = [&](const QByteArray& inside) {
    QByteArray bytes = good;
    return bytes.insert(bytes.indexOf("<SETS>"), inside);
  };
  auto attributes = [](int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
      text += " A" + QByteArray::number(i) + "=\"1\"";
    return text;
  };
  const struct {
    const char* name;
    std::function<QByteArray()> content;
    const char* error;
  } cases[] = {
      {"nested 100,000 levels",
       [&] { return withinCourt(QByteArray("<X>").repeated(100000) + QByteArray("</X>").repeated(100000)); },
       "XML elements nested deeper than 512 levels"},
      {"100,000 attributes on COURT", [&] { return QByteArray(good).insert(6, attributes(100000)); },
       "An XML element with more than 256 attributes"},
      {"larger than 4 MiB",
       [&] { return withinCourt("<NOTE>" + QByteArray(TCourt::MaxXMLFileSize, 'x') + "</NOTE>"); },
       "is larger than 4 MiB: it is no court file"},
      {"a document type with entities to expand",
       [&] {
         return "<!DOCTYPE COURT [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
                withinCourt("<NOTE>&b;&b;&b;&b;</NOTE>");
       },
       "A document type declaration is not accepted"},
      {"an undeclared entity", [&] { return withinCourt("<NOTE>&nbsp;</NOTE>"); }, "Invalid XML"},
      {"bytes that are no UTF-8", [&] { return withinCourt("<NOTE>\xC3\x28</NOTE>"); }, "Invalid XML"},
      {"damaged: end tags crossed", [&] { return withinCourt("<A><B></A></B>"); }, "Invalid XML"},
      {"cut short", [&] { return good.left(good.size() / 2); }, "Invalid XML"},
  };
  TCourt court;
  ScriptBadmintonDoubles(court);
  const auto before = CourtProperties(court);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(u"court.xml"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.write(c.content()) > 0);
    file.close();
    QString error;
    EXPECT_FALSE(court.LoadFromXMLFile(path, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    EXPECT_EQ(CourtProperties(court), before);
  }
  // The unchanged file is read.
  const QString path = dir.filePath(u"good.xml"_qs);
  played.SaveToXMLFile(path);
  QString error;
  EXPECT_TRUE(court.LoadFromXMLFile(path, &error)) << error.toStdString();
  ExpectSameProperties(played, court, NotInOwnForm());
}

TEST(LivescoreOwnForm, ScriptedMatchesComeBackPropertyByProperty) {
  for (auto script : {ScriptTennisSingles, ScriptBadmintonDoubles, Awkward}) {
    TCourt court;
    script(court);
    const QString xml = court.XML(true);
    EXPECT_EQ(XmlError(xml), QString());
    TCourt read;
    EXPECT_EQ(ReadOwn(xml, read), QString());
    ExpectSameProperties(court, read, NotInOwnForm());
    // And once more through the message form, as a court received and then filed.
    TCourt again;
    ReadMessage(MessageText(read), again);
    ExpectSameProperties(court, again, NotInOwnForm());
  }
}

TEST(LivescoreOwnForm, Golden) {
  TCourt tennis;
  ScriptTennisSingles(tennis);
  ExpectGolden(Golden("own_tennis"), OneElementALine(tennis.XML(true)));
  TCourt badminton;
  ScriptBadmintonDoubles(badminton);
  ExpectGolden(Golden("own_badminton"), OneElementALine(badminton.XML(true)));
}

}  // namespace livescore
