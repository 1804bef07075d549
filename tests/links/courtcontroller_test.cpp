// The court-controller client against an independent court controller (linkpeer.py): the
// planner's requests, the controller's reports, the finished-match copies, and that the window
// keeps running while a request waits on the controller.
#include "foundation/programcontext.h"
#include "links/jxlivescore.h"
#include "links/livescore/court.h"
#include "links/livescorexml.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/links/linktesthelpers.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTcpServer>
#include <chrono>
#include <thread>

namespace {

// A port that nothing listens on.
quint16 ClosedPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return port;
}

class CourtControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Peer.Started()) << Peer.Error().toStdString();
    TEvent* event = B.Event("MS");
    Draw = B.KnockOut(event, 4);
    Court1 = B.Court();
    Court2 = B.Court();
    B.AssignIDs();
    Court1->SetID(11);
    Court1->Name = u"Centre"_qs;
    Court2->SetID(12);
    Court2->Name = u"Court 2"_qs;
    Match = Draw->MatchByPlanning(2001);
    Link.SetServerName(u"127.0.0.1"_qs);
    Link.SetServerPort(Peer.Port());
    Link.SetLocalPort(0);
    Link.LocalAddresses = [] { return QStringList{u"10.0.0.5"_qs}; };
    Link.PowerSource = [](TPowerStatus& status) {
      status = {1, 128, 255};
      return true;
    };
  }

  TLiveScoreTournament Definition(const QString& name) const {
    TLiveScoreTournament t;
    t.Name = name;
    t.Code = u"SITE-1"_qs;
    t.LinkCode = u"LINK"_qs;
    t.WebID = u"4711"_qs;
    t.Sport = 3;
    t.Courts = {{11, u"Centre"_qs}, {12, u"Court 2"_qs}};
    return t;
  }

  TLiveScoreConnection Connect(const QString& name) {
    std::optional<TLiveScoreConnection> result;
    Link.Connect(Definition(name), [&](const TLiveScoreConnection& r) { result = r; });
    EXPECT_TRUE(WaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(TLiveScoreConnection());
  }

  // Waits for the reply of a queued request.
  static bool Sent(const std::function<void(ILiveScoreCourts::TReply)>& request) {
    std::optional<bool> sent;
    request([&](bool ok) { sent = ok; });
    EXPECT_TRUE(WaitFor([&] { return sent.has_value(); }, 20000));
    return sent.value_or(false);
  }

  TScopedProgramContext Context;
  TLinkPeerProcess Peer{u"controller"_qs};
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* Draw = nullptr;
  TCourt* Court1 = nullptr;
  TCourt* Court2 = nullptr;
  TMatch* Match = nullptr;
  TJXLivescore Link{3};
};

TEST_F(CourtControllerTest, ConnectingRegistersDefinesAndReadsTheCourtsBack) {
  const TLiveScoreConnection result = Connect(u"Open <&>"_qs);
  EXPECT_TRUE(result.Registered);
  EXPECT_EQ(result.DefineResult, 0);
  EXPECT_EQ(result.CourtsError, QString());
  EXPECT_EQ(Link.Code, u"CC-7"_qs);

  const auto registration = Peer.Next(u"GOT"_qs);
  ASSERT_TRUE(registration);
  EXPECT_EQ(registration->value(0), u"REGISTER"_qs);
  EXPECT_EQ(registration->value(1), u"name=%1 ip=10.0.0.5 port=0 sport=3 type=1 power=1"_qs.arg(Link.Name()));
  const auto definition = Peer.Next(u"GOT"_qs);
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->value(0), u"DEFINETOURNAMENT"_qs);
  EXPECT_EQ(definition->value(1),
            u"id=4711 code=SITE-1 name=Open <&> sport=3 courts=11:Centre,12:Court 2"_qs);
  const auto courts = Peer.Next(u"GOT"_qs);
  ASSERT_TRUE(courts);
  EXPECT_EQ(courts->join(u'\t'), u"GETCOURTLIST\tcode=SITE-1"_qs);

  livescore::TCourts& live = Link.Tournament()->Courts();
  ASSERT_EQ(live.Count(), 2);
  EXPECT_EQ(live.Items(0)->Code, u"C11"_qs);
  EXPECT_EQ(live.Items(1)->ID, 12);
  EXPECT_TRUE(Link.HasCourt(12));
  EXPECT_FALSE(Link.HasCourt(13));
}

TEST_F(CourtControllerTest, DefineTournamentGivesTheControllersCode) {
  struct Case {
    const char* name;
    int32_t result;
  } cases[] = {
      {"published", 0}, {"unpublished", 1}, {"locked", 2},
      {"seven", 7},     {"nocode", -1},  // "REPLY" with Result 2 and no ResultCode
      {"noreply", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Connect(QString::fromLatin1(c.name)).DefineResult, c.result);
  }
}

TEST_F(CourtControllerTest, OnlyLoopbackSendsNothing) {
  Link.LocalAddresses = [] { return QStringList(); };
  const TLiveScoreConnection result = Connect(u"Open"_qs);
  EXPECT_TRUE(result.LoopbackOnly);
  EXPECT_FALSE(result.Registered);
  EXPECT_TRUE(Peer.Quiet(u"GOT"_qs, 300));
}

TEST_F(CourtControllerTest, ACourtListWithoutCourtsLeavesTheCourtsAsTheyWere) {
  const TLiveScoreConnection result = Connect(u"nocourts"_qs);
  EXPECT_EQ(result.CourtsError, u"No Courts Node"_qs);
  // The planner's own two courts, filled before the request, stay.
  ASSERT_EQ(Link.Tournament()->Courts().Count(), 2);
  EXPECT_EQ(Link.Tournament()->Courts().Items(0)->Code, QString());
}

TEST_F(CourtControllerTest, TheCourtsRequestsReachTheController) {
  Connect(u"Open"_qs);
  for (int i = 0; i < 3; ++i)
    Peer.Next(u"GOT"_qs);
  EXPECT_TRUE(Sent([&](auto reply) { Link.SetMatchOnCourt(11, *Match, reply); }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'),
            u"SETMATCHONCOURT\toverride=true court=11/C11 match=%1"_qs.arg(Match->ID()));
  EXPECT_EQ(Link.CourtOfMatch(Match->ID()), 11);

  EXPECT_TRUE(Sent([&](auto reply) { Link.UpdateMatchInformation(*Match, reply); }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->value(0), u"UPDATEMATCHINFO"_qs);

  Match->SetWinner(2);
  Match->SetScoreStatus(1);
  EXPECT_TRUE(Sent([&](auto reply) { Link.SetMatchWalkover(-1, u"None"_qs, *Match, reply); }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'),
            u"SETMATCHWALKOVER\tcourt=-1/None match=%1 name=None winner=2 status=1"_qs.arg(Match->ID()));

  // Taking the match off its court clears the live court too.
  EXPECT_TRUE(Sent([&](auto reply) { Link.ClearCourtOfMatch(11, Match->ID(), reply); }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'), u"CLEARCOURT\tcourt=11/C11 match=%1"_qs.arg(Match->ID()));
  EXPECT_EQ(Link.CourtOfMatch(Match->ID()), 0);

  // A batch where every court was taken already carries no Courts group.
  EXPECT_TRUE(Sent([&](auto reply) { Link.SetMatchesOnCourt({}, reply); }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'), u"SETMATCHESONCOURT\toverride=true courts=none"_qs);
  TMatch* other = Draw->MatchByPlanning(2002);
  EXPECT_TRUE(Sent([&](auto reply) {
    Link.SetMatchesOnCourt({{11, other}, {12, nullptr}, {99, Match}}, reply);
  }));
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'),
            u"SETMATCHESONCOURT\toverride=true courts=11:%1,12:-1"_qs.arg(other->ID()));
  EXPECT_EQ(Link.TimeOut(), 3000);  // the batch leaves every later request at 3000 ms
}

TEST_F(CourtControllerTest, AFailedRequestRepliesFalse) {
  Link.SetServerPort(ClosedPort());
  EXPECT_FALSE(Connect(u"Open"_qs).Registered);
  EXPECT_FALSE(Sent([&](auto reply) { Link.SetMatchOnCourt(11, *Match, reply); }));
  EXPECT_EQ(Link.ErrorCount(), 2);  // the registration and this one
}

// While the controller holds a request, the main thread goes on: a posted event runs before
// the controller answers.
TEST_F(CourtControllerTest, TheWindowRunsWhileTheControllerHoldsARequest) {
  Connect(u"Open"_qs);
  for (int i = 0; i < 3; ++i)
    Peer.Next(u"GOT"_qs);
  Peer.Command(u"hold"_qs);
  ASSERT_TRUE(Peer.Next(u"HOLDING"_qs));
  std::optional<bool> sent;
  Link.SetMatchOnCourt(11, *Match, [&](bool ok) { sent = ok; });
  ASSERT_TRUE(Peer.Next(u"GOT"_qs));  // the controller has the request and keeps it
  bool posted = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(WaitFor([&] { return posted; }));
  EXPECT_FALSE(sent.has_value());
  Peer.Command(u"release"_qs);
  ASSERT_TRUE(WaitFor([&] { return sent.has_value(); }));
  EXPECT_TRUE(*sent);
}

// A match put on a court while the connection is still being made keeps its court when the
// controller's courts are read back, and reaches the controller again with the court's code,
// so the controller's report of it finds the match.
TEST_F(CourtControllerTest, AMatchPutOnACourtWhileConnectingKeepsItsCourt) {
  Link.OnMatchFinished = [](livescore::TCourt*) {};
  Link.SetEnabled(true);
  Peer.Command(u"hold"_qs);
  ASSERT_TRUE(Peer.Next(u"HOLDING"_qs));
  std::optional<TLiveScoreConnection> result;
  Link.Connect(Definition(u"Open"_qs), [&](const TLiveScoreConnection& r) { result = r; });
  ASSERT_EQ(Peer.Next(u"GOT"_qs).value_or(QStringList()).value(0), u"REGISTER"_qs);
  bool sent = false;
  Link.SetMatchOnCourt(11, *Match, [&](bool ok) { sent = ok; });
  Peer.Command(u"release"_qs);
  ASSERT_TRUE(WaitFor([&] { return result.has_value() && sent; }, 20000));
  EXPECT_EQ(Link.CourtOfMatch(Match->ID()), 11);
  QStringList got;
  for (int i = 0; i < 4; ++i)
    got << Peer.Next(u"GOT"_qs).value_or(QStringList()).join(u'\t');
  EXPECT_EQ(got.mid(2),
            (QStringList{u"SETMATCHONCOURT\toverride=true court=11/None match=%1"_qs.arg(Match->ID()),
                         u"SETMATCHONCOURT\toverride=true court=11/C11 match=%1"_qs.arg(Match->ID())}));

  Peer.Command(u"finish %1 C11 2 tennis 6-3"_qs.arg(Link.Port()));
  ASSERT_TRUE(Peer.Next(u"SENT"_qs));
  const std::optional<TFinishedLiveMatch> finished = Link.FinishedMatch(Match->ID());
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->Winner, 2);
}

class CourtControllerReportTest : public CourtControllerTest {
 protected:
  void SetUp() override {
    CourtControllerTest::SetUp();
    Connect(u"Open"_qs);
    for (int i = 0; i < 3; ++i)
      Peer.Next(u"GOT"_qs);
    Link.OnMatchFinished = [this](livescore::TCourt* court) { Reported << court->Code; };
    Link.OnTVServerStateChange = [this](int32_t state, const QString& ip, int32_t port) {
      TVStates << u"%1 %2 %3"_qs.arg(state).arg(ip).arg(port);
    };
    Link.SetEnabled(true);
    ASSERT_TRUE(Sent([&](auto reply) { Link.SetMatchOnCourt(11, *Match, reply); }));
    Peer.Next(u"GOT"_qs);
  }
  QString Report(const QString& arguments) {
    Peer.Command(u"finish %1 %2"_qs.arg(Link.Port()).arg(arguments));
    const auto sent = Peer.Next(u"SENT"_qs);
    return sent ? sent->join(u'\t') : u"(nothing)"_qs;
  }
  QStringList Reported;
  QStringList TVStates;
};

TEST_F(CourtControllerReportTest, AFinishedMatchLeavesACopyAndTellsTheWindow) {
  EXPECT_EQ(Report(u"C11 1 tennis 7-6:7-5,6-4:4-2"_qs), u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_EQ(Reported, QStringList{u"C11"_qs});
  ASSERT_EQ(Link.FinishedMatchCount(), 1);
  const std::optional<TFinishedLiveMatch> finished = Link.FinishedMatch(Match->ID());
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->Winner, 1);
  ASSERT_EQ(finished->Sets.size(), 2u);
  EXPECT_EQ(finished->Sets[0].Games.back().Team1Points, 7);
  EXPECT_EQ(finished->Sets[0].Games.back().Points.back().Team2Score, 5);
  EXPECT_EQ(Link.FinishedMatchLines(),
            QStringList{u"ID:%1 CourtID:11 Winner:1 T1P1: T2P1:"_qs.arg(Match->ID())});
  EXPECT_EQ(Link.MatchFinishedOnCourt(), u"-1"_qs);
}

TEST_F(CourtControllerReportTest, ReportsAreReadWhateverTheLetterCaseAndTwoGiveTwoCopies) {
  EXPECT_EQ(Report(u"C11 2 games 11-9,8-11,9-11"_qs), u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_EQ(Report(u"C11 1 games 11-9,11-8 lower"_qs), u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_EQ(Reported, (QStringList{u"C11"_qs, u"C11"_qs}));
  ASSERT_EQ(Link.FinishedMatchCount(), 2);
  EXPECT_EQ(Link.FinishedMatches().GetItem(0)->Winner, 2);
  EXPECT_EQ(Link.FinishedMatches().GetItem(1)->Winner, 1);
  // The first copy is the one the match dialog takes, and the one its result removes.
  EXPECT_EQ(Link.FinishedMatch(Match->ID())->Winner, 2);
  Link.RemoveFinishedMatch(Match->ID());
  EXPECT_EQ(Link.FinishedMatch(Match->ID())->Winner, 1);
}

TEST_F(CourtControllerReportTest, AReportForAnUnknownCourtChangesNothing) {
  EXPECT_EQ(Report(u"C99 1 tennis 6-0"_qs), u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_TRUE(Reported.isEmpty());
  EXPECT_EQ(Link.FinishedMatchCount(), 0);
}

TEST_F(CourtControllerReportTest, AReportWithoutATournamentFails) {
  Link.SetTournament(nullptr);
  EXPECT_EQ(Report(u"C11 1 tennis 6-0"_qs),
            u"MATCHFINISHED\tREPLY|MATCHFINISHED|2|Tournament not defined"_qs);
  EXPECT_EQ(Link.FinishedMatchCount(), 0);
}

TEST_F(CourtControllerReportTest, TheTVServerStateReachesTheWindow) {
  Peer.Command(u"tvstate %1 99 10.1.1.1 9050"_qs.arg(Link.Port()));
  EXPECT_EQ(Peer.Next(u"SENT"_qs)->join(u'\t'), u"SETTVSERVERSTATE\tREPLY|SETTVSERVERSTATE|1|None"_qs);
  EXPECT_EQ(TVStates, QStringList{u"99 10.1.1.1 9050"_qs});
  EXPECT_EQ(Link.TVServerState(), 99);
}

// Reports from two connections wait for the main thread together, and the window puts the
// next match on the first court before either is handed over: each copy is still the match
// and result its own report named.
TEST_F(CourtControllerReportTest, EachReportKeepsTheCourtAsItLeftIt) {
  TMatch* second = Draw->MatchByPlanning(2002);
  TMatch* next = Draw->MatchByPlanning(1001);
  struct Held {
    const char* code;
    int32_t court;
    TMatch* match;
    int32_t winner;
  } reports[] = {{"C11", 11, Match, 1}, {"C12", 12, second, 2}};
  TRawPeer peers[2];
  for (int i = 0; i < 2; ++i) {
    const Held& r = reports[i];
    livescore::TCourt court;
    court.ID = r.court;
    court.Code = QString::fromLatin1(r.code);
    court.MatchID = r.match->ID();
    court.Winner = r.winner;
    TLivescoreXml report(u"MATCHFINISHED"_qs);
    court.AddToXML(report, report.Action(), false);
    ASSERT_TRUE(peers[i].Connect(Link.Port()));
    ASSERT_TRUE(peers[i].SendText(report.AsUnicodeString()));
    // The main thread does not run meanwhile, so the report's server thread waits for it.
    QDeadlineTimer deadline(10000);
    while (Link.MatchFinishedOnCourt() != court.Code && !deadline.hasExpired())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Link.MatchFinishedOnCourt(), court.Code);
  }
  Link.SetMatchOnCourt(11, *next, nullptr);

  EXPECT_TRUE(WaitFor([&] { return Reported.size() == 2; }, 5000));
  EXPECT_EQ(Reported, (QStringList{u"C11"_qs, u"C12"_qs}));
  for (const Held& r : reports) {
    SCOPED_TRACE(r.code);
    const std::optional<TFinishedLiveMatch> finished = Link.FinishedMatch(r.match->ID());
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->Winner, r.winner);
  }
  EXPECT_FALSE(Link.FinishedMatch(next->ID()));
  EXPECT_EQ(Link.CourtOfMatch(next->ID()), 11);
}

// Hostile and stray frames: nothing changes and the controller is answered afterwards.
TEST_F(CourtControllerReportTest, OnlyTheConfiguredControllerIsServed) {
  TRawPeer stranger;
  ASSERT_TRUE(stranger.Connect(Link.Port(), QHostAddress(u"127.0.0.2"_qs)));
  stranger.SendText(TLivescoreXml(u"MATCHFINISHED"_qs).AsUnicodeString());
  EXPECT_TRUE(stranger.ClosedUnanswered());

  TRawPeer oversized;
  ASSERT_TRUE(oversized.Connect(Link.Port()));
  oversized.Write(QByteArray::fromHex("7fffffff1f8b08"));
  EXPECT_TRUE(oversized.ClosedUnanswered());

  TRawPeer dtd;
  ASSERT_TRUE(dtd.Connect(Link.Port()));
  dtd.SendText(
      u"<?xml version=\"1.0\"?><!DOCTYPE KORVELXML [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
      "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><KORVELXML VERSION=\"1.0\"><GROUP ID=\"Header\" />"
      "<GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">MATCHFINISHED</ITEM><GROUP ID=\"COURT\">"
      "<ITEM ID=\"CODE\" TYPE=\"String\">&b;</ITEM></GROUP></GROUP></KORVELXML>"_qs);
  dtd.ReadReply(3000);
  dtd.Write(LinkFrame(QByteArray("not gzip")));
  EXPECT_FALSE(dtd.ReadReply(500).has_value());

  EXPECT_TRUE(Reported.isEmpty());
  EXPECT_EQ(Link.FinishedMatchCount(), 0);
  EXPECT_EQ(Report(u"C11 1 tennis 6-0"_qs), u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_EQ(Link.FinishedMatchCount(), 1);
}

// ---- the link base ----------------------------------------------------------------------

TEST(JXBase, TheErrorCountCountsFailuresInARowAndASuccessResetsIt) {
  TLinkPeerProcess peer(u"controller"_qs);
  ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
  TJXBase link;
  link.SetServerName(u"127.0.0.1"_qs);
  link.SetServerPort(ClosedPort());
  TLivescoreXml ping(u"PING"_qs);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(link.SendXml(ping));
  EXPECT_EQ(link.ErrorCount(), 3);
  link.SetServerPort(peer.Port());
  EXPECT_TRUE(link.SendXml(ping));
  EXPECT_EQ(link.ErrorCount(), 0);
  EXPECT_GE(link.Duration(), 0u);
}

// A handler that declines in the first stage is called again at once on the same thread with
// the same reply, or, with Threaded, later from the action queue without one.
class TDecliningLink : public TJXBase {
 public:
  ~TDecliningLink() override { StopServing(); }
  bool HandleAction(const QString& action, bool execute, TLivescoreXml* reply, TLivescoreXml&) override {
    std::lock_guard lock(Mutex);
    Calls << u"%1 %2 %3"_qs.arg(action).arg(execute).arg(reply ? u"reply"_qs : u"none"_qs);
    if (execute && reply)
      reply->AddActionData(u"Second"_qs, true);
    return execute;
  }
  QStringList Snapshot() {
    std::lock_guard lock(Mutex);
    return Calls;
  }
  std::mutex Mutex;
  QStringList Calls;
};

TEST(JXBase, ADeclinedActionGetsItsSecondStage) {
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded);
    TDecliningLink link;
    link.Threaded = threaded;
    link.SetServerName(u"127.0.0.1"_qs);
    link.SetLocalPort(0);
    link.SetEnabled(true);
    TRawPeer peer;
    ASSERT_TRUE(peer.Connect(link.Port()));
    peer.SendText(TLivescoreXml(u"WORK"_qs).AsUnicodeString());
    const std::optional<QString> reply = peer.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->contains(u"<ITEM ID=\"Result\" TYPE=\"Integer\">1</ITEM>"_qs));
    EXPECT_EQ(reply->contains(u"Second"_qs), !threaded);
    ASSERT_TRUE(WaitFor([&] { return link.Snapshot().size() == 2; }));
    EXPECT_EQ(link.Snapshot(),
              (QStringList{u"WORK 0 reply"_qs, threaded ? u"WORK 1 none"_qs : u"WORK 1 reply"_qs}));
  }
}

TEST(JXBase, DisablingStopsTheServersButTheClientStillSends) {
  TLinkPeerProcess peer(u"controller"_qs);
  ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
  TJXBase link;
  link.SetServerName(u"127.0.0.1"_qs);
  link.SetServerPort(peer.Port());
  link.SetLocalPort(0);
  link.SetEnabled(true);
  const quint16 port = link.Port();
  link.SetEnabled(false);
  TRawPeer late;
  EXPECT_FALSE(late.Connect(port) && late.SendText(u"x"_qs) && late.ReadReply(300).has_value());
  EXPECT_TRUE(link.SendXml(TLivescoreXml(u"PING"_qs)));
}

TEST(JXBase, ThePowerStatusIs255WhenTheSystemSaysNothing) {
  TJXBase link;
  link.PowerSource = [](TPowerStatus&) { return false; };
  EXPECT_FALSE(link.GetPowerStatus());
  EXPECT_EQ(link.Power, 255);
  EXPECT_EQ(link.Battery, 255);
  EXPECT_EQ(link.BatteryLife, 255);
}

}  // namespace
