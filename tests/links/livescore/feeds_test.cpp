#include "links/livescore/court.h"

#include "links/livescore/xmltext.h"
#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

QStringList Lines(const QString& feed) {
  QStringList lines = feed.split(u"\r\n"_qs);
  EXPECT_EQ(lines.takeLast(), QString()) << "the feed ends with a line break";
  return lines;
}

// The lines of the sets part, from "<SC>" to "</SC>".
QStringList SetLines(const QString& feed) {
  const QStringList lines = Lines(feed);
  const qsizetype from = lines.indexOf(u"<SC>"_qs);
  const qsizetype to = lines.indexOf(u"</SC>"_qs);
  return from >= 0 && to > from ? lines.mid(from + 1, to - from - 1) : QStringList();
}

// One game of entries at the given scores.
TGame* GameOfScores(TSet& set, std::initializer_list<std::pair<int32_t, int32_t>> scores) {
  TGame* game = set.Games().Add();
  game->GameType = 5;
  for (auto [t1, t2] : scores) {
    TScore* score = game->Scores().Add();
    score->Team1Score = t1;
    score->Team2Score = t2;
  }
  return game;
}

}  // namespace

TEST(LivescoreFeeds, Golden) {
  TCourt tennis;
  ScriptTennisSingles(tennis);
  TCourt badminton;
  ScriptBadmintonDoubles(badminton);
  const std::pair<const char*, TCourt*> courts[] = {{"tennis", &tennis}, {"badminton", &badminton}};
  for (const auto& [name, court] : courts) {
    const QString bwin = court->BWinXML();
    const QString australia = court->AustraliaXML();
    const QString stats = court->LiveStatsXML();
    for (const QString* feed : {&bwin, &australia, &stats})
      EXPECT_EQ(XmlError(*feed), QString()) << name;
    EXPECT_FALSE(bwin.contains(u'\n'));
    EXPECT_FALSE(australia.contains(u'\n'));
    // Every line of the statistics feed ends with CR LF and nothing else breaks a line.
    EXPECT_EQ(stats.count(u'\n'), stats.count(u"\r\n"_qs));
    EXPECT_EQ(stats.count(u'\r'), stats.count(u"\r\n"_qs));
    ExpectGolden(Golden(("bwin_" + std::string(name)).c_str()), OneElementALine(bwin));
    ExpectGolden(Golden(("australia_" + std::string(name)).c_str()), OneElementALine(australia));
    ExpectGolden(Golden(("livestats_" + std::string(name)).c_str()),
                 QString(stats).replace(u"\r\n"_qs, u"\n"_qs));
  }
}

TEST(LivescoreFeeds, SecondPlayerOnlyForPairsAndTriples) {
  for (int32_t eventType : {1, 2, 3}) {
    TCourt court;
    ScriptBadmintonDoubles(court);
    court.SetEventType(eventType);
    court.SetTeam1Country(u"Denmark"_qs);
    court.SetTeam2Country(u"China"_qs);
    for (const QString& feed : {court.BWinXML(), court.AustraliaXML()}) {
      EXPECT_EQ(feed.count(u"<PLAYER2>"_qs), eventType == 1 ? 0 : 2) << eventType;
      EXPECT_EQ(feed.count(u"<PLAYER1>"_qs), 2) << eventType;
      EXPECT_TRUE(feed.contains(u"<TEAM1><COUNTRY>Denmark</COUNTRY>"_qs));
      EXPECT_TRUE(feed.contains(u"<TEAM2><COUNTRY>China</COUNTRY>"_qs));
      EXPECT_FALSE(feed.contains(u"PLAYER3"_qs));
    }
  }
}

TEST(LivescoreFeeds, BWinSetsAreTheGamesOfTheFirstSet) {
  TCourt court;
  TSet* set = court.Sets().Add();
  TGame* first = GameOfScores(*set, {{1, 0}, {11, 9}});
  first->Winner = 1;
  set->Games().Add();
  EXPECT_EQ(court.Sets().BWinXML(), u"<SETS><SET ID=\"1\" T1=\"11\" T2=\"9\" W=\"1\" /></SETS>"_qs);
  GameOfScores(*set, {{0, 1}});
  // Later sets are not part of it.
  GameOfScores(*court.Sets().Add(), {{4, 4}});
  EXPECT_EQ(
      court.Sets().BWinXML(),
      u"<SETS><SET ID=\"1\" T1=\"11\" T2=\"9\" W=\"1\" /><SET ID=\"3\" T1=\"0\" T2=\"1\" W=\"0\" /></SETS>"_qs);
  EXPECT_EQ(TCourt().Sets().BWinXML(), u"<SETS></SETS>"_qs);
}

TEST(LivescoreFeeds, AustraliaSetsAreTheWholeMatch) {
  TCourt court;
  TSet* set = court.Sets().Add();
  set->SetType = 101;
  set->Team1Points = 1;
  set->Winner = 1;
  TGame* game = GameOfScores(*set, {{1, 0}, {1, 1}});
  game->GameType = 4;
  court.Sets().Add();
  EXPECT_EQ(
      court.Sets().SimpleXML(),
      u"<SETS><SET ID=\"1\" T1=\"1\" T2=\"0\" W=\"1\" TYPE=\"101\"><GAMES><GAME ID=\"1\" T1=\"0\" T2=\"0\" "
      "W=\"0\" TYPE=\"4\"><SCORES><SCORE T1=\"1\" T2=\"0\"/><SCORE T1=\"1\" "
      "T2=\"1\"/></SCORES></GAME></GAMES>"
      "</SET><SET ID=\"2\" T1=\"0\" T2=\"0\" W=\"0\" TYPE=\"1\"><GAMES></GAMES></SET></SETS>"_qs);
  // Plain names, no planned time.
  court.Name = u"Court <1>"_qs;
  court.PlannedTime = 45000;
  const QString feed = court.AustraliaXML();
  EXPECT_TRUE(feed.contains(u"<NAME>Court &lt;1&gt;</NAME>"_qs));
  EXPECT_FALSE(feed.contains(u"PLANNEDTIME"_qs));
  EXPECT_TRUE(court.BWinXML().contains(u"<NAME><![CDATA[Court <1>]]></NAME>"_qs));
  EXPECT_TRUE(court.BWinXML().contains(u"<PLANNEDTIME YEAR=\"2023\""_qs));
}

TEST(LivescoreFeeds, LiveStatsOfACourtWithoutSets) {
  TCourt court;
  court.SportID = 2;
  court.MatchID = 0;
  const QStringList lines = Lines(court.LiveStatsXML());
  EXPECT_EQ(lines.mid(0, 3), (QStringList{u"<C>"_qs, u"<MID>0</MID>"_qs, u"<N><![CDATA[]]></N>"_qs}));
  for (const char* line :
       {"<SW>0</SW>", "<SW1>0</SW1>", "<SW2>0</SW2>", "<SS>0</SS>", "<PT/>", "<ID></ID>", "<P1ID></P1ID>"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  const qsizetype sc = lines.indexOf(u"<SC>"_qs);
  ASSERT_GE(sc, 0);
  EXPECT_EQ(lines[sc + 1], u"</SC>"_qs);
  EXPECT_EQ(lines[sc + 2], u"<MST>"_qs);
  EXPECT_EQ(lines[sc + 3], u"<RS ID=\"151\" N=\"0\" T=\"0\" P=\"0\"/>"_qs);
  // Badminton: four rally and four challenge read-outs per team.
  EXPECT_EQ(lines.mid(sc + 3).filter(u"<RS "_qs).size(), 16);
  EXPECT_EQ(lines.last(), u"</C>"_qs);
  EXPECT_FALSE(lines.contains(u"<P3>"_qs));
}

TEST(LivescoreFeeds, LiveStatsSetsStopAtAnUnstartedSetWhileNobodyServes) {
  const struct {
    const char* what;
    int32_t service;
    std::vector<std::pair<int32_t, int32_t>> sets;
    int written;
  } cases[] = {
      {"0-0 first set, nobody serves", 0, {{0, 0}, {1, 0}}, 0},
      {"0-0 second set, nobody serves", 0, {{1, 0}, {0, 0}, {1, 1}}, 1},
      {"0-0 set while someone serves", 21, {{1, 0}, {0, 0}, {1, 1}}, 3},
      {"no 0-0 set", 0, {{1, 0}, {2, 0}}, 2},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.Service = c.service;
    for (auto [t1, t2] : c.sets) {
      TSet* set = court.Sets().Add();
      set->Team1Points = t1;
      set->Team2Points = t2;
    }
    EXPECT_EQ(SetLines(court.LiveStatsXML()).filter(u"<ST "_qs).size(), c.written) << c.what;
  }
}

TEST(LivescoreFeeds, LiveStatsScoresDropRepeatedPairsWithinASet) {
  TCourt court;
  court.SportID = 4;  // a sport without statistics keeps the lines short
  court.Service = 11;
  TSet* set1 = court.Sets().Add();
  set1->Team1Points = 1;
  set1->SettingID = 2;
  GameOfScores(*set1, {{1, 0}, {1, 0}, {2, 0}});
  GameOfScores(*set1, {{2, 0}, {0, 1}});
  TSet* set2 = court.Sets().Add();
  set2->SettingID = 2;
  GameOfScores(*set2, {{0, 1}, {0, 1}});
  EXPECT_EQ(SetLines(court.LiveStatsXML()), (QStringList{
                                                u"<ST T1=\"1\" T2=\"0\" W=\"0\" V=\"0\">"_qs,
                                                u"<GMS>"_qs,
                                                u"<GM T1=\"0\" T2=\"0\" GMT=\"5\" W=\"0\" V=\"0\">"_qs,
                                                u"<SCS>"_qs,
                                                u"<SC T1=\"1\" T2=\"0\" />"_qs,
                                                u"<SC T1=\"2\" T2=\"0\" />"_qs,
                                                u"</SCS>"_qs,
                                                u"</GM>"_qs,
                                                u"<GM T1=\"0\" T2=\"0\" GMT=\"5\" W=\"0\" V=\"0\">"_qs,
                                                u"<SCS>"_qs,
                                                u"<SC T1=\"0\" T2=\"1\" />"_qs,
                                                u"</SCS>"_qs,
                                                u"</GM>"_qs,
                                                u"</GMS>"_qs,
                                                u"</ST>"_qs,
                                                u"<ST T1=\"0\" T2=\"0\" W=\"0\" V=\"1\">"_qs,
                                                u"<GMS>"_qs,
                                                u"<GM T1=\"0\" T2=\"0\" GMT=\"5\" W=\"0\" V=\"1\">"_qs,
                                                u"<SCS>"_qs,
                                                u"<SC T1=\"0\" T2=\"1\" />"_qs,
                                                u"</SCS>"_qs,
                                                u"</GM>"_qs,
                                                u"</GMS>"_qs,
                                                u"</ST>"_qs,
                                            }));
}

TEST(LivescoreFeeds, LiveStatsTeamLines) {
  TCourt court;
  ScriptBadmintonDoubles(court);
  court.SetTeam1(u"Say \"Hi\" & <Go>"_qs);
  court.SetTeam1Flag(u"A&B"_qs);
  court.SetTeam1Player1Club(u"<Club>"_qs);
  court.SetTeam1Player1MemberID(u"M&1"_qs);
  court.SetTeam2Player3XJXID(43);
  court.SetTeam2Player3LastName(u"Third"_qs);
  const QStringList lines = Lines(court.LiveStatsXML());
  const qsizetype t1 = lines.indexOf(u"<T1>"_qs);
  ASSERT_GE(t1, 0);
  EXPECT_EQ(lines.mid(t1, 10), (QStringList{
                                   u"<T1>"_qs,
                                   u"<ID></ID>"_qs,
                                   u"<N>Say 'Hi' &#38; _Go_</N>"_qs,
                                   u"<F>A&amp;B</F>"_qs,
                                   u"<P>0</P>"_qs,
                                   u"<P1>Poulsen, Mette</P1>"_qs,
                                   u"<P1F>DEN</P1F>"_qs,
                                   u"<P1C>_Club_</P1C>"_qs,
                                   u"<P1ID>31</P1ID>"_qs,
                                   u"<P1MEMID>M&amp;1</P1MEMID>"_qs,
                               }));
  EXPECT_TRUE(lines.contains(u"<P2>O'Chen &#38; _Co_ Hua</P2>"_qs));
  EXPECT_TRUE(lines.contains(u"<P3>Third</P3>"_qs));
  EXPECT_TRUE(lines.contains(u"<P3ID>43</P3ID>"_qs));
  EXPECT_EQ(lines.filter(u"<P3"_qs).size(), 5);
  EXPECT_EQ(XmlError(lines.join(u"\r\n"_qs)), QString());
}

TEST(LivescoreFeeds, LiveStatsSwapAndRightPlayers) {
  const struct {
    bool swap;
    int32_t right1, right2;
    const char *sw, *sw1, *sw2;
  } cases[] = {{false, 11, 21, "0", "0", "0"},
               {true, 12, 21, "-1", "-1", "0"},
               {false, 11, 22, "0", "0", "-1"},
               {false, 0, 0, "0", "-1", "-1"}};
  for (const auto& c : cases) {
    TCourt court;
    TScore* score = court.Sets().Add()->Games().Add()->Scores().Add();
    score->SwapTeams = c.swap;
    score->RightPlayerTeam1 = c.right1;
    score->RightPlayerTeam2 = c.right2;
    // The latest score is searched from the end: an empty set or game after it hides nothing.
    court.Sets().Last()->Games().Add();
    court.Sets().Add();
    court.Service = 11;
    const QStringList lines = Lines(court.LiveStatsXML());
    EXPECT_TRUE(lines.contains(u"<SW>%1</SW>"_qs.arg(QString::fromUtf8(c.sw)))) << c.right1;
    EXPECT_TRUE(lines.contains(u"<SW1>%1</SW1>"_qs.arg(QString::fromUtf8(c.sw1)))) << c.right1;
    EXPECT_TRUE(lines.contains(u"<SW2>%1</SW2>"_qs.arg(QString::fromUtf8(c.sw2)))) << c.right2;
  }
}

TEST(LivescoreFeeds, StatisticLinesPerSport) {
  const struct {
    int32_t sport;
    int perGame, perSet, match;
  } cases[] = {{0, 0, 22, 22}, {1, 8, 0, 8}, {2, 16, 0, 16}, {3, 8, 0, 8}, {4, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const auto& c : cases) {
    TCourt court;
    court.SportID = c.sport;
    court.Service = 11;
    TSet* set = court.Sets().Add();
    GameOfScores(*set, {{1, 0}});
    GameOfScores(*set, {{0, 1}});
    const QStringList lines = Lines(court.LiveStatsXML());
    const qsizetype mst = lines.indexOf(u"<MST>"_qs);
    const qsizetype firstGm = lines.indexOf(QRegularExpression(u"^<GM "_qs));
    const qsizetype firstScs = lines.indexOf(u"<SCS>"_qs);
    ASSERT_GE(mst, 0);
    EXPECT_EQ(lines.mid(mst).filter(u"<RS "_qs).size(), c.match) << c.sport;
    EXPECT_EQ(lines.mid(firstGm, firstScs - firstGm).filter(u"<RS "_qs).size(), c.perGame) << c.sport;
    EXPECT_EQ(lines.mid(0, mst).filter(u"<RS "_qs).size(), 2 * c.perGame + c.perSet) << c.sport;
  }
  // Tennis writes its codes in this order, team 1's then team 2's.
  TCourt tennis;
  tennis.Service = 11;
  tennis.Sets().Add();
  QStringList codes;
  const QStringList lines = Lines(tennis.LiveStatsXML());
  for (const QString& line : lines.mid(lines.indexOf(u"<MST>"_qs)).filter(u"<RS "_qs))
    codes << line.section(u'"', 1, 1);
  EXPECT_EQ(codes.join(u','),
            u"151,152,153,154,161,162,111,112,164,165,166,351,352,353,354,361,362,311,312,364,365,366"_qs);
}

// Percentages go to the even neighbour at a half: 25 of 40 first services is 62.5 %, shown as 62.
TEST(LivescoreFeeds, StatisticPercentagesRoundHalfToEven) {
  const struct {
    int services, firstServices;
    const char* line;
  } cases[] = {
      {40, 25, "<RS ID=\"166\" N=\"25\" T=\"40\" P=\"62\"/>"},
      {200, 127, "<RS ID=\"166\" N=\"127\" T=\"200\" P=\"64\"/>"},
      {3, 2, "<RS ID=\"166\" N=\"2\" T=\"3\" P=\"67\"/>"},
      {8, 1, "<RS ID=\"166\" N=\"1\" T=\"8\" P=\"12\"/>"},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.SportID = 0;
    court.Service = 11;
    TGame* game = court.Sets().Add()->Games().Add();
    game->GameType = 5;
    for (int i = 0; i < c.services; ++i) {
      TScore* score = game->Scores().Add();
      score->Action = 3;
      score->Service = 11;
      score->SecondService = i >= c.firstServices;
    }
    EXPECT_TRUE(Lines(court.LiveStatsXML()).contains(QString::fromUtf8(c.line))) << c.line;
  }
}

TEST(LivescoreFeeds, SafeTexts) {
  const struct {
    const char *text, *safe;
  } cases[] = {
      {"plain", "plain"}, {"Say \"Hi\"", "Say 'Hi'"},   {"<b>&</b>", "_b_&#38;_/b_"},
      {"]]>", "]]_"},     {"a\x01z", "a\xEF\xBF\xBDz"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(xmltext::FeedText(QString::fromUtf8(c.text)), QString::fromUtf8(c.safe)) << c.text;
  EXPECT_EQ(xmltext::IntToTextUnless(0, 0), QString());
  EXPECT_EQ(xmltext::IntToTextUnless(-4, 0), u"-4"_qs);
  EXPECT_EQ(xmltext::CData(u"a]]>b"_qs), u"<![CDATA[a]]]]><![CDATA[>b]]>"_qs);
}

TEST(LivescoreFeeds, AwkwardNamesKeepEveryFeedWellFormed) {
  const QString nasty = u"O'Brien & \"Sons\" <b>]]>x\x01"_qs;
  TCourt court;
  ScriptBadmintonDoubles(court);
  court.Name = court.Event = court.Draw = court.Round = nasty;
  for (int team = 1; team <= 2; ++team) {
    court.Team(team).Name = court.Team(team).Flag = court.Team(team).Country = nasty;
    for (int nr = 1; nr <= 3; ++nr) {
      TCourtPlayer& p = court.Player(team, nr);
      p.LastName = p.FirstName = p.Club = p.Flag = p.Country = p.MemberID = nasty;
      p.XJXID = nr;
    }
  }
  for (const QString& feed : {court.BWinXML(), court.AustraliaXML(), court.LiveStatsXML(), court.XML(true)})
    EXPECT_EQ(XmlError(feed), QString()) << feed.left(200).toStdString();
}

}  // namespace livescore
