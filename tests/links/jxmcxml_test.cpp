#include "links/jxmcxml.h"

#include "foundation/xmlnode.h"
#include "links/localaddresses.h"

#include <gtest/gtest.h>

namespace {
QString I(const char* id, int value) {
  return u"<ITEM ID=\"%1\" TYPE=\"Integer\">%2</ITEM>"_qs.arg(QString::fromUtf8(id)).arg(value);
}
QString S(const char* id, const QString& value) {
  return u"<ITEM ID=\"%1\" TYPE=\"String\">%2</ITEM>"_qs.arg(QString::fromUtf8(id), value);
}
QString B(const char* id, bool value) {
  return u"<ITEM ID=\"%1\" TYPE=\"Bool\">%2</ITEM>"_qs.arg(QString::fromUtf8(id),
                                                           value ? u"true"_qs : u"false"_qs);
}
QString F(const char* id, const char* value) {
  return u"<ITEM ID=\"%1\" TYPE=\"Float\">%2</ITEM>"_qs.arg(QString::fromUtf8(id), QString::fromUtf8(value));
}
QString G(const char* id, const QString& content) {
  return content.isEmpty() ? u"<GROUP ID=\"%1\" />"_qs.arg(QString::fromUtf8(id))
                           : u"<GROUP ID=\"%1\">%2</GROUP>"_qs.arg(QString::fromUtf8(id), content);
}
const QString Decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
const QString Version = G("Header", G("Version", I("Hi", 1) + I("Lo", 1)));
}  // namespace

TEST(JXMCXml, HeaderLeavesOutWhatIsEmpty) {
  struct Case {
    const char* name;
    QString password, code, ip;
    QString action, client;
  } cases[] = {
      {"everything", u"s3cret"_qs, u"UC-1"_qs, u"192.168.1.20"_qs,
       S("ID", u"REPLY"_qs) + S("Password", u"s3cret"_qs) + S("Unicode", u"UC-1"_qs),
       S("IP", u"192.168.1.20"_qs)},
      {"no password, no code", QString(), QString(), u"10.0.0.5"_qs, S("ID", u"REPLY"_qs),
       S("IP", u"10.0.0.5"_qs)},
      {"no address", QString(), u"UC"_qs, QString(), S("ID", u"REPLY"_qs) + S("Unicode", u"UC"_qs),
       QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJXMCXml doc(u"REPLY"_qs, c.password, c.code, c.ip);
    EXPECT_EQ(doc.AsUnicodeString(), Decl + u"<KORVELXML VERSION=\"1.0\">"_qs + Version +
                                         G("Action", c.action) + G("Client", c.client) + u"</KORVELXML>"_qs);
    ASSERT_NE(doc.Client(), nullptr);
  }
}

TEST(JXMCXml, LoadedDocumentFindsItsGroups) {
  TJXMCXml sent(u"SENDUPDATE"_qs, u"pw"_qs, u"UC"_qs, u"10.0.0.5"_qs);
  TJXMCXml received;
  received.LoadFromString(sent.AsUnicodeString());
  ASSERT_NE(received.Client(), nullptr);
  EXPECT_EQ(received.GetItemAsString(received.Client(), u"ip"_qs), u"10.0.0.5"_qs);
  EXPECT_EQ(received.GetItemAsString(received.Action(), u"Password"_qs), u"pw"_qs);
  TJXMCXml invalid;
  invalid.LoadFromString(u"<OTHER><GROUP ID=\"Client\" /></OTHER>"_qs);
  EXPECT_EQ(invalid.Root(), nullptr);
  EXPECT_EQ(invalid.Client(), nullptr);
  EXPECT_EQ(invalid.Action(), nullptr);
}

TEST(JXMCXml, RecordBuildersWriteTheirItems) {
  struct Case {
    const char* name;
    std::function<void(TJXMCXml&, TXMLNode*)> build;
    QString tree;  // what the parent holds afterwards
  } cases[] = {
      {"district", [](TJXMCXml& d, TXMLNode* p) { d.AddDistrict(p, 1, u"North"_qs, QString()); },
       G("Districts", G("District", I("ID", 1) + S("Name", u"North"_qs)))},
      {"club", [](TJXMCXml& d, TXMLNode* p) { d.AddClub(p, 2, u"TC Blue"_qs, u"TCB"_qs); },
       G("Clubs", G("Club", I("ID", 2) + S("Name", u"TC Blue"_qs) + S("Abbreviation", u"TCB"_qs)))},
      {"location", [](TJXMCXml& d, TXMLNode* p) { d.AddLocation(p, 3, u"Hall"_qs); },
       G("Locations", G("Location", I("ID", 3) + S("Name", u"Hall"_qs)))},
      {"court", [](TJXMCXml& d, TXMLNode* p) { d.AddCourt(p, 4, u"Centre"_qs); },
       G("Courts", G("Court", I("ID", 4) + S("Name", u"Centre"_qs)))},
      {"league scoring format",
       [](TJXMCXml& d, TXMLNode* p) { d.AddLeagueScoringFormat(p, 5, u"L"_qs, true); },
       G("LeagueScoringFormats",
         G("LeagueScoringFormat", I("ID", 5) + S("Name", u"L"_qs) + B("IsDefault", true)))},
      {"league scoring format item",
       [](TJXMCXml& d, TXMLNode* p) { d.AddLeagueScoringFormatItem(p, 6, 5, 1, 9); },
       G("LeagueScoringFormatItems",
         G("LeagueScoringFormatItem",
           I("ID", 6) + I("LeagueScoringFormatID", 5) + I("MatchTypeID", 1) + I("ScoringFormatID", 9)))},
      {"scoring format",
       [](TJXMCXml& d, TXMLNode* p) { d.AddScoringFormat(p, 7, u"Best of 3"_qs, 3, 1, 2, 21, false); },
       G("ScoringFormats",
         G("ScoringFormat", I("ID", 7) + S("Name", u"Best of 3"_qs) + I("NumSets", 3) + I("SetType", 1) +
                                I("LastSetType", 2) + I("Score", 21) + B("IsDefault", false)))},
      {"league", [](TJXMCXml& d, TXMLNode* p) { d.AddLeague(p, 8, u"First"_qs); },
       G("Leagues", G("League", I("ID", 8) + S("Name", u"First"_qs)))},
      {"event", [](TJXMCXml& d, TXMLNode* p) { d.AddEvent(p, 9, u"MS"_qs); },
       G("Events", G("Event", I("ID", 9) + S("Name", u"MS"_qs)))},
      {"stage", [](TJXMCXml& d, TXMLNode* p) { d.AddStage(p, 10, u"Main"_qs, 9, 0, 1); },
       G("Stages", G("Stage", I("ID", 10) + S("Name", u"Main"_qs) + I("EventID", 9) + I("StageType", 0) +
                                  I("DisplayOrder", 1)))},
      {"draw", [](TJXMCXml& d, TXMLNode* p) { d.AddDraw(p, 11, 9, u"MS Main"_qs); },
       G("Draws", G("Draw", I("ID", 11) + I("EventID", 9) + S("Name", u"MS Main"_qs)))},
      {"payment of 12.5", [](TJXMCXml& d, TXMLNode* p) { d.AddPayment(p, 12, Currency::FromRaw(125000)); },
       G("Payments", G("Payment", I("ID", 12) + F("Amount", "12.5")))},
      {"payment of a fraction", [](TJXMCXml& d, TXMLNode* p) { d.AddPayment(p, 13, Currency::FromRaw(-1)); },
       G("Payments", G("Payment", I("ID", 13) + F("Amount", "-0.0001")))},
      {"team player", [](TJXMCXml& d, TXMLNode* p) { d.AddTeamPlayer(p, 14, 15); },
       G("TeamPlayers", G("TeamPlayer", I("TeamID", 14) + I("PlayerID", 15)))},
      {"tournament day without date", [](TJXMCXml& d, TXMLNode* p) { d.AddTournamentDay(p, 16, 0); },
       G("TournamentDays", G("TournamentDay", I("ID", 16)))},
      {"tournament day", [](TJXMCXml& d, TXMLNode* p) { d.AddTournamentDay(p, 17, EncodeDate(2025, 7, 4)); },
       G("TournamentDays",
         G("TournamentDay", I("ID", 17) + u"<ITEM ID=\"Date\" TYPE=\"DateTime\"><DATETIME "
                                          u"Y=\"2025\" MM=\"7\" D=\"4\" H=\"0\" M=\"0\" S=\"0\" "
                                          u"MS=\"0\" /></ITEM>"_qs))},
      {"player", [](TJXMCXml& d, TXMLNode* p) { d.AddPlayer(p, 18); },
       G("Players", G("Player", I("ID", 18)))},
      {"team", [](TJXMCXml& d, TXMLNode* p) { d.AddTeam(p, 19, u"Team A"_qs); },
       G("Teams", G("Team", I("ID", 19) + S("Name", u"Team A"_qs)))},
      {"event match", [](TJXMCXml& d, TXMLNode* p) { d.AddEventMatch(p, 9, 1, 2, 3); },
       G("EventMatches", G("EventMatch", I("EventID", 9) + I("MatchTypeID", 1) + I("MatchTypeNo", 2) +
                                             I("DisplayOrder", 3)))},
      {"player match", [](TJXMCXml& d, TXMLNode* p) { d.AddPlayerMatch(p, 20, 21, 1, 2); },
       G("PlayerMatches",
         G("PlayerMatch", I("ID", 20) + I("TeamMatchID", 21) + I("MatchTypeID", 1) + I("MatchTypeNo", 2)))},
      {"official", [](TJXMCXml& d, TXMLNode* p) { d.AddOfficial(p, 22, u"Ray"_qs); },
       G("Officials", G("Official", I("ID", 22) + S("Name", u"Ray"_qs)))},
      {"entry", [](TJXMCXml& d, TXMLNode* p) { d.AddEntry(p, 23, 9, 18); },
       G("Entries", G("Entry", I("ID", 23) + I("EventID", 9) + I("Player1ID", 18)))},
      {"stage entry", [](TJXMCXml& d, TXMLNode* p) { d.AddStageEntry(p, 24, 10, 23); },
       G("StageEntries", G("StageEntry", I("ID", 24) + I("StageID", 10) + I("EntryID", 23)))},
      {"match warning", [](TJXMCXml& d, TXMLNode* p) { d.AddMatchWarning(p, 25); },
       G("MatchWarnings", G("MatchWarning", I("ID", 25)))},
      {"order of play", [](TJXMCXml& d, TXMLNode* p) { d.AddOrderOfPlay(p, 26); },
       G("OrderOfPlays", G("OrderOfPlay", I("ID", 26)))},
      {"order of play court", [](TJXMCXml& d, TXMLNode* p) { d.AddOrderOfPlayCourt(p, 26, 4); },
       G("OrderOfPlayCourts", G("OrderOfPlayCourt", I("OOPID", 26) + I("CourtID", 4)))},
      {"order of play item", [](TJXMCXml& d, TXMLNode* p) { d.AddOrderOfPlayItem(p, 27); },
       G("OrderOfPlayItems", G("OrderOfPlayItem", I("ID", 27)))},
      {"event schedule keeps the plural record name",
       [](TJXMCXml& d, TXMLNode* p) { d.AddEventSchedule(p, 28); },
       G("EventSchedules", G("EventSchedules", I("ID", 28)))},
      {"event schedule block", [](TJXMCXml& d, TXMLNode* p) { d.AddEventScheduleBlock(p, 29, 28); },
       G("EventScheduleBlocks", G("EventScheduleBlock", I("ID", 29) + I("EventScheduleID", 28)))},
      {"link", [](TJXMCXml& d, TXMLNode* p) { d.AddLink(p, 30, 11, 4, QString()); },
       G("Links", G("Link", I("ID", 30) + I("DrawID", 11) + I("Position", 4)))},
      {"match", [](TJXMCXml& d, TXMLNode* p) { d.AddMatch(p, 31, 11, 1001); },
       G("Matches", G("Match", I("ID", 31) + I("DrawID", 11) + I("PlanningID", 1001)))},
      {"text setting with empty value", [](TJXMCXml& d, TXMLNode* p) { d.AddSetting(p, 40, QString()); },
       G("Settings", G("Setting", I("ID", 40) + u"<ITEM ID=\"Value\" TYPE=\"String\" />"_qs))},
      {"integer setting", [](TJXMCXml& d, TXMLNode* p) { d.AddSetting(p, 41, 0); },
       G("Settings", G("Setting", I("ID", 41) + I("Value", 0)))},
      {"bool setting", [](TJXMCXml& d, TXMLNode* p) { d.AddSetting(p, 42, true); },
       G("Settings", G("Setting", I("ID", 42) + B("Value", true)))},
      {"float setting", [](TJXMCXml& d, TXMLNode* p) { d.AddSetting(p, 43, 1234.5); },
       G("Settings", G("Setting", I("ID", 43) + F("Value", "1234.5")))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJXMCXml doc(u"REPLY"_qs, QString(), QString(), QString());
    TXMLNode* tournament = doc.AddGroup(doc.Action(), u"Tournament"_qs);
    c.build(doc, tournament);
    EXPECT_EQ(tournament->AsString(), G("Tournament", c.tree));
  }
}

TEST(JXMCXml, SetsWriteTheTieBreakOnlyFromZeroUp) {
  struct Case {
    int tieBreak;
    QString items;
  } cases[] = {
      {-1, I("T1", 7) + I("T2", 6)},
      {0, I("T1", 7) + I("T2", 6) + I("TB", 0)},
      {5, I("T1", 7) + I("T2", 6) + I("TB", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tieBreak);
    TJXMCXml doc(u"REPLY"_qs, QString(), QString(), QString());
    TXMLNode* match = doc.AddMatch(doc.Action(), 1, 2, 3);
    EXPECT_EQ(doc.AddSet(match, 7, 6, c.tieBreak)->AsString(), G("Set", c.items));
    EXPECT_NE(doc.GetGroup(match, u"Sets"_qs), nullptr);
  }
}

TEST(JXMCXml, CollectionGroupsAreSharedAndFoundIgnoringCase) {
  TJXMCXml doc(u"REPLY"_qs, QString(), QString(), QString());
  TXMLNode* t = doc.AddGroup(doc.Action(), u"Tournament"_qs);
  doc.AddGroup(t, u"EVENTS"_qs);  // as a peer might have written it
  doc.AddEvent(t, 1, u"A"_qs);
  doc.AddCourt(t, 2, u"B"_qs);
  doc.AddEvent(t, 3, u"C"_qs);
  EXPECT_EQ(t->AsString(),
            G("Tournament", u"<GROUP ID=\"EVENTS\">"_qs + G("Event", I("ID", 1) + S("Name", u"A"_qs)) +
                                G("Event", I("ID", 3) + S("Name", u"C"_qs)) + u"</GROUP>"_qs +
                                G("Courts", G("Court", I("ID", 2) + S("Name", u"B"_qs)))));
}

TEST(LocalAddresses, AnnouncedAddressFollowsTheServersPrefix) {
  const QStringList two{u"10.0.0.5"_qs, u"192.168.1.20"_qs};
  struct Case {
    const char* name;
    QStringList addresses;
    QString server;
    QString local;
  } cases[] = {
      {"prefix match", two, u"192.168.1.7"_qs, u"192.168.1.20"_qs},
      {"first prefix match wins",
       {u"192.168.1.3"_qs, u"192.168.1.20"_qs},
       u"192.168.1.7"_qs,
       u"192.168.1.3"_qs},
      {"name without dot takes the last", two, u"controller"_qs, u"192.168.1.20"_qs},
      {"no match takes the last", two, u"172.16.0.1"_qs, u"192.168.1.20"_qs},
      {"single address whatever the server", {u"10.0.0.5"_qs}, u"192.168.1.7"_qs, u"10.0.0.5"_qs},
      {"no address", {}, u"192.168.1.7"_qs, u"127.0.0.1"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseLocalIP(c.addresses, c.server), c.local);
  }
  EXPECT_EQ(GetMCLocalIP(two), u"10.0.0.5"_qs);
  EXPECT_EQ(GetMCLocalIP({}), u"127.0.0.1"_qs);
}

TEST(LocalAddresses, TheMachinesListHoldsNoLoopback) {
  for (const QString& address : LocalIPv4Addresses()) {
    EXPECT_FALSE(address.startsWith(u"127."_qs)) << address.toStdString();
    EXPECT_EQ(address.count(u'.'), 3) << address.toStdString();
  }
}
