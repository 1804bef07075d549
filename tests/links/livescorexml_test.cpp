#include "links/livescorexml.h"

#include "foundation/exceptions.h"
#include "foundation/xmlnode.h"

#include "tests/links/linktesthelpers.h"

#include <gtest/gtest.h>

namespace {
QString I(const char* id, int value) {
  return u"<ITEM ID=\"%1\" TYPE=\"Integer\">%2</ITEM>"_qs.arg(QString::fromUtf8(id)).arg(value);
}
QString S(const char* id, const QString& value) {
  return u"<ITEM ID=\"%1\" TYPE=\"String\">%2</ITEM>"_qs.arg(QString::fromUtf8(id), value);
}
QString G(const char* id, const QString& content) {
  return u"<GROUP ID=\"%1\">%2</GROUP>"_qs.arg(QString::fromUtf8(id), content);
}

}  // namespace

TEST(LivescoreXml, BuildersWriteTheirItemsInOrder) {
  struct Case {
    const char* name;
    std::function<TXMLNode*(TLivescoreXml&)> build;
    QString group;
  } cases[] = {
      {"full client",
       [](TLivescoreXml& d) {
         return d.AddClientInfo(u"DESK"_qs, 1, 0, u"192.168.1.20"_qs, 9010, 2, 2025, 3);
       },
       G("Client", S("Name", u"DESK"_qs) + I("TypeID", 1) + I("SubTypeID", 0) + S("IP", u"192.168.1.20"_qs) +
                       I("Port", 9010) + I("SportID", 2) + I("VersionHi", 2025) + I("VersionLo", 3))},
      {"short client without code",
       [](TLivescoreXml& d) { return d.AddClientInfo(QString(), u"DESK"_qs, 1, 0); },
       G("Client", S("Name", u"DESK"_qs) + I("TypeID", 1) + I("SubTypeID", 0))},
      {"power below the client",
       [](TLivescoreXml& d) {
         return d.AddPowerInfo(d.AddClientInfo(u"K1"_qs, u"DESK"_qs, 1, 0), 255, 255, 255);
       },
       G("Power", I("PowerTypeID", 255) + I("BatteryTypeID", 255) + I("BatteryLife", 255))},
      {"tournament",
       [](TLivescoreXml& d) {
         return d.AddTournament(u"4711"_qs, u"SITE"_qs, QString(), u"Open <A&B>"_qs, 0);
       },
       G("Tournament", S("ID", u"4711"_qs) + S("Code", u"SITE"_qs) + S("Name", u"Open &lt;A&amp;B&gt;"_qs) +
                           I("SportID", 0))},
      {"team match score", [](TLivescoreXml& d) { return d.AddTeamMatchScore(3, u"C3"_qs, 77, 0, 2); },
       G("Match", I("CourtID", 3) + S("CourtCode", u"C3"_qs) + I("MatchID", 77) + I("Team1Points", 0) +
                      I("Team2Points", 2))},
      {"court under a given group",
       [](TLivescoreXml& d) { return d.AddCourt(d.AddGroup(d.Action(), u"Courts"_qs), u"C1"_qs); },
       G("Court", S("Code", u"C1"_qs))},
      {"court without code", [](TLivescoreXml& d) { return d.AddCourt(d.Action(), QString()); },
       u"<GROUP ID=\"Court\" />"_qs},
      {"match", [](TLivescoreXml& d) { return d.AddMatch(d.Action(), 12, QString()); },
       G("Match", I("ID", 12))},
      {"team without points and seeds",
       [](TLivescoreXml& d) {
         TLivescoreTeamInfo t;
         t.XJXID = 5;
         t.Name = u"Smith / Jones"_qs;
         t.CountryCode = u"NED"_qs;
         return d.AddTeam(d.Action(), u"Team1"_qs, t);
       },
       G("Team1", I("XJXID", 5) + S("Name", u"Smith / Jones"_qs) + S("CountryCode", u"NED"_qs))},
      {"team with points and seeds",
       [](TLivescoreXml& d) {
         TLivescoreTeamInfo t;
         t.XJXID = 5;
         t.CountryName = u"Netherlands"_qs;
         t.Points = 3;
         t.Seed1 = 1;
         t.Seed2 = -1;
         return d.AddTeam(d.Action(), u"Team2"_qs, t);
       },
       G("Team2", I("XJXID", 5) + S("CountryName", u"Netherlands"_qs) + I("Points", 3) + I("Seed1", 1) +
                      I("Seed2", -1))},
      {"player without club, number or foreign id",
       [](TLivescoreXml& d) {
         TLivescorePlayerInfo p;
         p.MemberID = u"M1"_qs;
         p.Firstname = u"Ann"_qs;
         p.Lastname = u"Lee"_qs;
         return d.AddPlayer(d.Action(), u"Player1"_qs, p);
       },
       G("Player1",
         I("XJXID", 0) + S("MemberID", u"M1"_qs) + S("Firstname", u"Ann"_qs) + S("Lastname", u"Lee"_qs))},
      {"player with everything",
       [](TLivescoreXml& d) {
         TLivescorePlayerInfo p{9,       u"M"_qs,     u"F"_qs,   u"12"_qs,   u"A"_qs, u"B"_qs,
                                u"C"_qs, u"Korea"_qs, u"KOR"_qs, u"Club"_qs, 1};
         return d.AddPlayer(d.Action(), u"P"_qs, p);
       },
       G("P", I("XJXID", 9) + S("MemberID", u"M"_qs) + S("ForeignID", u"F"_qs) + S("Number", u"12"_qs) +
                  S("Firstname", u"A"_qs) + S("Middlename", u"B"_qs) + S("Lastname", u"C"_qs) +
                  S("CountryName", u"Korea"_qs) + S("CountryCode", u"KOR"_qs) + S("Club", u"Club"_qs) +
                  I("NameTypeID", 1))},
      {"official",
       [](TLivescoreXml& d) {
         TLivescoreOfficialInfo o;
         o.MemberID = u"U1"_qs;
         o.Lastname = u"Ray"_qs;
         o.CountryCode = u"GBR"_qs;
         return d.AddOfficial(d.Action(), u"Official1"_qs, o);
       },
       G("Official1", S("MemberID", u"U1"_qs) + S("Lastname", u"Ray"_qs) + S("CountryCode", u"GBR"_qs))},
      {"set not started", [](TLivescoreXml& d) { return d.AddSet(d.Action(), 1, 2, 6, 4, 1, 0, 0); },
       G("Set", I("ID", 1) + I("TypeID", 2) + I("T1", 6) + I("T2", 4) + I("Winner", 1) + I("SettingID", 0))},
      {"set with start time",
       [](TLivescoreXml& d) { return d.AddSet(d.Action(), 2, 0, 0, 0, 0, 3, EncodeDate(2025, 6, 1) + 0.5); },
       G("Set",
         I("ID", 2) + I("TypeID", 0) + I("T1", 0) + I("T2", 0) + I("Winner", 0) + I("SettingID", 3) +
             u"<ITEM ID=\"StartTime\" TYPE=\"DateTime\"><DATETIME Y=\"2025\" MM=\"6\" D=\"1\" H=\"12\" "
             u"M=\"0\" S=\"0\" MS=\"0\" /></ITEM>"_qs)},
      {"game", [](TLivescoreXml& d) { return d.AddGame(d.Action(), 4, 1, 21, 19, 1); },
       G("Game", I("ID", 4) + I("TypeID", 1) + I("T1", 21) + I("T2", 19) + I("Winner", 1))},
      {"score", [](TLivescoreXml& d) { return d.AddGameScore(d.Action(), 30, 15, 0); },
       G("Score", I("ID", 30) + I("T1", 15) + I("T2", 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLivescoreXml doc(u"SETMATCHONCOURT"_qs);
    TXMLNode* group = c.build(doc);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->AsString(), c.group);
  }
}

TEST(LivescoreXml, DevicesShareOneGroup) {
  TLivescoreXml doc(u"REPLY"_qs);
  TLivescoreDeviceInfo a{u"D1"_qs, u"Tablet"_qs, u"10.0.0.9"_qs, 1, u"C1"_qs, 1, 8, 90};
  TLivescoreDeviceInfo b;
  b.Code = u"D2"_qs;
  doc.AddDevice(a);
  doc.AddDevice(b);
  EXPECT_EQ(doc.GetGroup(doc.Action(), u"Devices"_qs)->AsString(),
            G("Devices", G("Device", S("Code", u"D1"_qs) + S("Name", u"Tablet"_qs) + S("IP", u"10.0.0.9"_qs) +
                                         I("State", 1) + S("CourtCode", u"C1"_qs) + I("PowerTypeID", 1) +
                                         I("BatteryTypeID", 8) + I("BatteryLife", 90)) +
                             G("Device", S("Code", u"D2"_qs) + I("State", 0) + I("PowerTypeID", 0) +
                                             I("BatteryTypeID", 0) + I("BatteryLife", 0))));
}

TEST(LivescoreXml, ActionBuildersNeedAnActionGroup) {
  struct Case {
    const char* name;
    std::function<void(TLivescoreXml&)> build;
  } cases[] = {
      {"tournament", [](TLivescoreXml& d) { d.AddTournament(u"1"_qs, u"C"_qs, u"L"_qs, u"N"_qs, 0); }},
      {"client", [](TLivescoreXml& d) { d.AddClientInfo(u"C"_qs, u"N"_qs, 1, 0); }},
      {"device", [](TLivescoreXml& d) { d.AddDevice({}); }},
      {"team match score", [](TLivescoreXml& d) { d.AddTeamMatchScore(1, u"C"_qs, 1, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLivescoreXml doc;
    EXPECT_EQ(ErrorOf([&] { c.build(doc); }), u"No Action Node"_qs);
  }
}

TEST(LivescoreXml, CloneIsIndependent) {
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  doc.AddCourt(doc.Action(), u"C1"_qs);
  std::unique_ptr<TLivescoreXml> copy = doc.Clone();
  EXPECT_EQ(copy->AsUnicodeString(), doc.AsUnicodeString());
  copy->AddActionData(u"Extra"_qs, 1);
  EXPECT_NE(copy->AsUnicodeString(), doc.AsUnicodeString());
  EXPECT_EQ(copy->ActionName(), u"MATCHFINISHED"_qs);
}
