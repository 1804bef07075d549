// The TV link: its document's builders, and what the planner sends when, against an
// independent TV server (linkpeer.py).
#include "links/livetv.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/xmlnode.h"
#include "links/jxtvxml.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/links/linktesthelpers.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// The names of the Action group's children in order: items as "ID", groups as "[ID]".
QStringList ActionChildren(const TJXTVXml& doc) {
  QStringList names;
  TXMLNode* action = doc.Action();
  for (int i = 0; i < action->Nodes().Count(); ++i) {
    TXMLNode* child = action->Nodes().GetItem(i);
    const QString id = child->AttributeAsString(u"ID");
    names << (child->Name() == QLatin1String("GROUP") ? u'[' + id + u']' : id);
  }
  return names;
}

QStringList ItemIds(TXMLNode* group) {
  QStringList ids;
  for (int i = 0; i < group->Nodes().Count(); ++i)
    ids << group->Nodes().GetItem(i)->AttributeAsString(u"ID");
  return ids;
}

TEST(JXTVXml, AStandingOfATeamThatPlayedNothingHasOnlyItsIds) {
  TJXTVXml doc(u"SENDTOURNAMENTINFO"_qs);
  TTVStanding standing;
  standing.DrawID = 4;
  standing.TeamID = 9;
  EXPECT_EQ(ItemIds(doc.AddTeamStanding(standing)), (QStringList{u"DrawID"_qs, u"TeamID"_qs}));
  standing.Rank = 1;
  standing.DisplayOrder = 2;
  EXPECT_EQ(ItemIds(doc.AddTeamStanding(standing)),
            (QStringList{u"DrawID"_qs, u"TeamID"_qs, u"Rank"_qs, u"DisplayOrder"_qs}));
}

TEST(JXTVXml, ListsShareOneGroupAndTheTournamentFollowsInTheActionGroup) {
  TJXTVXml doc(u"SENDTOURNAMENTINFO"_qs);
  doc.AddCourt({1, u"Centre"_qs, 1});
  doc.AddCourt({2, u"Two"_qs, 2});
  doc.AddTournament(7, 0, u"S"_qs, QString(), u"Open"_qs);
  EXPECT_EQ(ActionChildren(doc), (QStringList{u"ID"_qs, u"[Courts]"_qs, u"[Tournament]"_qs}));
  EXPECT_EQ(doc.GetGroup(doc.Action(), u"Courts"_qs)->Nodes().Count(), 2);
  // Empty strings are left out: the tournament has no LinkCode.
  EXPECT_EQ(ItemIds(doc.GetGroup(doc.Action(), u"Tournament"_qs)),
            (QStringList{u"ID"_qs, u"TypeID"_qs, u"Code"_qs, u"Name"_qs}));
}

TEST(JXTVXml, AMatchWithoutCourtHasNoCourtItemsButItsOfficials) {
  TJXTVXml doc(u"SENDTOURNAMENTINFO"_qs);
  TTVMatch match;
  match.ID = 3;
  const QStringList ids = ItemIds(doc.AddMatch(match));
  EXPECT_FALSE(ids.contains(u"CourtID"_qs));
  EXPECT_FALSE(ids.contains(u"Court"_qs));
  EXPECT_FALSE(ids.contains(u"Date"_qs));
  EXPECT_TRUE(ids.contains(u"Official1ID"_qs));
  EXPECT_EQ(ids.indexOf(u"Set1Team1"_qs) + 13, ids.indexOf(u"Set7Team2"_qs));
  match.CourtID = 5;
  match.Court = u"Centre"_qs;
  const QStringList withCourt = ItemIds(doc.AddMatch(match));
  EXPECT_EQ(withCourt.indexOf(u"Set7Team2"_qs) + 1, withCourt.indexOf(u"CourtID"_qs));
  EXPECT_EQ(withCourt.indexOf(u"CourtID"_qs) + 1, withCourt.indexOf(u"Court"_qs));
}

class TFixedClock final : public IClock {
 public:
  TDateTime Now() const override { return EncodeDate(2025, 6, 1) + 0.5; }
};

// A tournament file for the settings and log, a knock-out of four and a round robin of three.
class LiveTVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Peer.Started()) << Peer.Error().toStdString();
    const QString file = Dir.filePath(u"tv.jx"_qs);
    TDM::CreateFile(file);
    DM.Open(file);
    DM.Settings().SetSettingInteger(u"WebID"_qs, 31);
    DM.Settings().SetSettingBool(u"LiveTVEnabled"_qs, true);
    DM.Settings().SetSettingString(u"LiveTVIP"_qs, u"127.0.0.1"_qs);
    KnockOut = B.KnockOut(B.Event("MS"), 4);
    Group = B.RoundRobin(B.Event("WS"), 3);
    B.AssignIDs();
    int32_t number = 0;
    for (TEntry* entry : T.Entries()) {
      TPlayer* player = B.Person("Player");
      player->SetID(1000 + ++number);
      player->MemberID = number == 1 ? QString() : u"M%1"_qs.arg(number);
      entry->SetPlayer1(player);
    }
    TV.SetSettings(&DM.Settings());
    TV.ApplyLiveTVServerSetting();
    TV.LiveTVClient().SetServerPort(Peer.Port());
  }
  void TearDown() override {
    TV.SetSettings(nullptr);
    DM.Close();
  }
  // The worker has sent everything and the main thread has taken its answers.
  void Settle() {
    ASSERT_TRUE(WaitFor([&] { return TV.Worker().Idle(); }, 30000));
    QCoreApplication::processEvents();
  }
  // The next message the TV server got, "ACTION<TAB>detail".
  QString Got() {
    const auto got = Peer.Next(u"GOT"_qs);
    return got ? got->join(u'\t') : u"(nothing)"_qs;
  }
  // A real match of a draw by planning number.
  TMatch* At(TDraw* draw, int32_t planning) { return draw->MatchByPlanning(planning); }

  TScopedProgramContext Context;
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* KnockOut = nullptr;
  TDraw* Group = nullptr;
  TFixedClock Clock;
  TLinkPeerProcess Peer{u"tv"_qs};
  TLiveTV TV{T, Clock};
};

TEST_F(LiveTVTest, SixtyTransfersLeaveTheFiftyNewestLinesNewestFirst) {
  for (int i = 0; i < 59; ++i)
    TV.SendLiveTVPlayers();
  TV.SendLiveTVAllMatches();
  Settle();
  const QStringList log = TV.LiveTVLog();
  ASSERT_EQ(log.size(), 50);
  EXPECT_EQ(log.first(), FormatDateTimeDisplay(Clock.Now()) + u" : Update matches : OK"_qs);
  for (int i = 1; i < 50; ++i)
    EXPECT_TRUE(log[i].endsWith(u" : Update players : OK"_qs)) << i;
  // A line added by hand goes on top and the last one drops.
  TV.AddLiveTVLog(u"by hand"_qs);
  EXPECT_EQ(TV.LiveTVLog().size(), 50);
  EXPECT_TRUE(TV.LiveTVLog().first().endsWith(u"by hand"_qs));
  EXPECT_TRUE(TV.LiveTVLog()[1].endsWith(u"Update matches : OK"_qs));
}

TEST_F(LiveTVTest, APlayerWithoutMemberNumberIsNeverSent) {
  TV.SendLiveTVPlayers();
  EXPECT_EQ(Got(), u"SENDPLAYERS\titems=OrganizationID:24 Players=M2,M3,M4,M5,M6,M7"_qs);
  TPlayer* nameless = T.Entries()[0]->Player1();
  nameless->NeedTVUpdate = true;
  TV.LiveTVPlayerChanged(nameless);
  EXPECT_EQ(Got(), u"SENDPLAYERS\titems=OrganizationID:24"_qs);
  EXPECT_FALSE(nameless->NeedTVUpdate);
  // Without the flag nothing goes.
  TV.LiveTVPlayerChanged(T.Entries()[1]->Player1());
  Settle();
  EXPECT_TRUE(Peer.Quiet(u"GOT"_qs, 200));
  EXPECT_TRUE(TV.LiveTVLog().first().endsWith(u"Update player : OK"_qs));
}

TEST_F(LiveTVTest, AMatchSavedThriceInABatchIsSentOnceInTheFlush) {
  TMatch* semi = At(KnockOut, 2001);
  TV.BeginLiveTVUpdate();
  TV.BeginLiveTVUpdate();
  for (int i = 0; i < 3; ++i)
    TV.LiveTVMatchChanged(semi);
  TV.EndLiveTVUpdate();
  EXPECT_EQ(TV.LiveTVPendingMatches().size(), 2u);  // the semi-final and the final it feeds
  EXPECT_TRUE(Peer.Quiet(u"GOT"_qs, 200));
  TV.EndLiveTVUpdate();
  EXPECT_EQ(Got(),
            u"SENDTOURNAMENTINFO\titems=TournamentID:31,OrganizationID:24 Matches=%1,%2"_qs.arg(semi->ID())
                .arg(semi->WinnerTo()->ID()));
  EXPECT_TRUE(TV.LiveTVPendingMatches().empty());
  Settle();
  EXPECT_TRUE(TV.LiveTVLog().first().endsWith(u"Update TV : OK"_qs));
}

TEST_F(LiveTVTest, ARoundRobinResultAlsoSendsItsStandingsAnEliminationResultDoesNot) {
  TMatch* cell = nullptr;
  for (TMatch* match : Group->Matches())
    if (match->IsMatch()) {
      cell = match;
      break;
    }
  ASSERT_NE(cell, nullptr);
  cell->SetWinner(1);
  Group->CalculateRanking();
  TV.LiveTVMatchChanged(cell);
  EXPECT_EQ(Got(),
            u"SENDTOURNAMENTINFO\titems=TournamentID:31,OrganizationID:24 Matches=%1"_qs.arg(cell->ID()));
  const QString standings = Got();
  EXPECT_TRUE(standings.startsWith(u"SENDTOURNAMENTINFO\titems=TournamentID:31 Standings="_qs))
      << standings.toStdString();
  Settle();
  EXPECT_TRUE(
      TV.LiveTVLog().first().contains(u"Update standing %1(%2): OK"_qs.arg(Group->Name).arg(Group->ID())));

  TV.LiveTVMatchChanged(At(KnockOut, 2002));
  EXPECT_EQ(Got(), u"SENDTOURNAMENTINFO\titems=TournamentID:31,OrganizationID:24 Matches=%1"_qs.arg(
                       At(KnockOut, 2002)->ID()));
  EXPECT_TRUE(Got().contains(u"Matches=%1"_qs.arg(At(KnockOut, 2002)->WinnerTo()->ID())));
  EXPECT_TRUE(Peer.Quiet(u"GOT"_qs, 300));
}

TEST_F(LiveTVTest, SwitchedOffSavesSendNothingButTheButtonsStillSend) {
  DM.Settings().SetSettingBool(u"LiveTVEnabled"_qs, false);
  TV.LiveTVMatchChanged(At(KnockOut, 2001));
  TV.BeginLiveTVUpdate();
  TV.EndLiveTVUpdate();
  EXPECT_TRUE(Peer.Quiet(u"GOT"_qs, 300));
  TV.SendLiveTVTournamentInfo();
  const QString info = Got();
  EXPECT_TRUE(info.startsWith(u"SENDTOURNAMENTINFO\titems=OrganizationID:24,TournamentID:31 Tournament="_qs))
      << info.toStdString();
  EXPECT_TRUE(info.contains(u"Events="_qs));
  TV.SendLiveTVAllStandings();
  EXPECT_TRUE(Got().startsWith(u"SENDTOURNAMENTINFO\titems=TournamentID:31,OrganizationID:24"_qs));
}

TEST_F(LiveTVTest, TheOutermostEndSendsAlsoWhenNothingIsPending) {
  TV.BeginLiveTVUpdate();
  TV.EndLiveTVUpdate();
  EXPECT_EQ(Got(), u"SENDTOURNAMENTINFO\titems=TournamentID:31,OrganizationID:24"_qs);
}

TEST_F(LiveTVTest, AFailedTransferIsLoggedAndForgotten) {
  Peer.Command(u"fail"_qs);
  ASSERT_TRUE(Peer.Next(u"MODE"_qs)) << "the TV server switched to failing";
  TV.SendLiveTVPlayers();
  Settle();
  EXPECT_TRUE(TV.LiveTVLog().first().endsWith(u"Update players : FAILED"_qs));
  // A deleted match leaves the pending list.
  TV.BeginLiveTVUpdate();
  TMatch* final = At(KnockOut, 2001)->WinnerTo();
  TV.SendLiveTVMatch(final);
  ASSERT_EQ(TV.LiveTVPendingMatches().size(), 1u);
  T.EntityDeleting(final);
  EXPECT_TRUE(TV.LiveTVPendingMatches().empty());
  TV.EndLiveTVUpdate();
}

TEST(JXTVClient, ATVServerThatIsNotRunningFailsTheSend) {
  TJXTVClient client;
  client.SetServerName(u"127.0.0.1"_qs);
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  client.SetServerPort(closed.serverPort());
  closed.close();
  EXPECT_FALSE(client.SendXml(TJXTVXml(u"SENDPLAYERS"_qs)));
}

}  // namespace
