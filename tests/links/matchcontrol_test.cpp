// The match-control link against an independent match-control program (linkpeer.py): the
// checks of the link, the snapshot, the queued updates and the stored records.
#include "links/matchcontrol.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/xmlnode.h"
#include "links/jxmcbase.h"
#include "links/jxmcxml.h"
#include "links/linkpayload.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/links/linktesthelpers.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString McItem(const char* id, const char* type, const QString& value) {
  return u"<ITEM ID=\"%1\" TYPE=\"%2\">%3</ITEM>"_qs.arg(QLatin1String(id), QLatin1String(type), value);
}
QString McInt(const char* id, int32_t value) {
  return McItem(id, "Integer", QString::number(value));
}
QString McGroup(const char* id, const QString& content) {
  return u"<GROUP ID=\"%1\">%2</GROUP>"_qs.arg(QLatin1String(id), content);
}

// What the match-control link asks of the window, written down.
class TRecordingWindow final : public IMatchControlWindow {
 public:
  QStringList Calls;
  void MatchOffCourt(TMatch* match) override { Calls << u"off %1"_qs.arg(match->ID()); }
  void MatchToCourt(TMatch* match, TCourt* court) override {
    Calls << u"on %1 %2"_qs.arg(match->ID()).arg(court->ID());
  }
  void FreeCourt(TCourt* court) override { Calls << u"free %1"_qs.arg(court->ID()); }
  void UpdateWeightScreen() override { Calls << u"weights"_qs; }
  void WriteLog(const QString& line) override { Calls << u"log "_qs + line; }
};

// A tournament file for the settings and saves, a knock-out of four, two courts, and the link
// listening on a free port with its password.
class MatchControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Peer.Started()) << Peer.Error().toStdString();
    const QString file = Dir.filePath(u"mc.jx"_qs);
    TDM::CreateFile(file);
    DM.Open(file);
    DM.ConnectDB(T);
    DM.Settings().SetSettingString(u"UniCode"_qs, Code);
    Draw = B.KnockOut(B.Event("MS"), 4);
    Court = B.Court();
    B.AssignIDs();
    Court->SetID(77);
    // The positions are stored first, so that a save keeps their ids.
    for (TMatch* match : T.Matches()) {
      match->SetID(0);
      match->Save();
    }
    Semi = Draw->MatchByPlanning(2001);
    Control.SetSettings(&DM.Settings());
    Control.Window = &Window;
    Control.Connect(Link);
    Link.SetLocalPort(0);
    Link.SetTournamentcode(Code);
    Link.SetPassword(u"Secret"_qs);
    Link.SetEnabled(true);
    ASSERT_TRUE(Link.Enabled());
  }
  void TearDown() override {
    Link.SetEnabled(false);
    DM.Close();
  }
  // Sends one request through the peer; its reply line.
  QString Send(const QString& action, const QString& update = QString(),
               const QString& password = u"Secret"_qs, const QString& unicode = QString()) {
    QJsonObject command{{u"port"_qs, int(Link.Port())},
                        {u"action"_qs, action},
                        {u"password"_qs, password},
                        {u"unicode"_qs, unicode.isNull() ? Code : unicode}};
    if (!update.isNull())
      command.insert(u"update"_qs, update);
    Peer.Command(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
    const auto reply = Peer.Next(u"REPLY"_qs);
    return reply ? reply->join(u'\t') : u"(nothing)"_qs;
  }
  QString SendRaw(const QByteArray& bytes) {
    QJsonObject command{{u"port"_qs, int(Link.Port())}, {u"raw"_qs, QString::fromLatin1(bytes.toHex())}};
    Peer.Command(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
    const auto reply = Peer.Next(u"RAW"_qs);
    return reply ? reply->join(u'\t') : u"(nothing)"_qs;
  }
  QString MatchUpdate(const QString& items) { return McGroup("Matches", McGroup("Match", items)); }

  TScopedProgramContext Context;
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(u"options.ini"_qs), QSettings::IniFormat}};
  TDM DM{&Secrets};
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* Draw = nullptr;
  TCourt* Court = nullptr;
  TMatch* Semi = nullptr;
  const QString Code = u"20250601120000123"_qs;
  TRecordingWindow Window;
  TMatchControl Control{T, Config};
  TJXMCBase Link;
  TLinkPeerProcess Peer{u"mc"_qs};
};

TEST_F(MatchControlTest, ThePasswordMustMatchExactlyAndNeverComesBack) {
  EXPECT_EQ(Send(u"PING"_qs), u"REPLY|PING|1|None|password:False"_qs);
  EXPECT_EQ(Send(u"LOGIN"_qs, QString(), u"secret"_qs), u"REPLY|None|3|None|password:False"_qs);
  EXPECT_EQ(Send(u"LOGIN"_qs, QString(), QString()), u"REPLY|None|3|None|password:False"_qs);
}

TEST_F(MatchControlTest, AnUpdateOfAnotherTournamentIsRefusedAndNotQueued) {
  const QString update = MatchUpdate(McInt("ID", Semi->ID()) + McInt("Winner", 1));
  EXPECT_EQ(Send(u"SENDUPDATE"_qs, update, u"Secret"_qs, u"OTHER"_qs),
            u"REPLY|SENDUPDATE|4|None|password:False"_qs);
  EXPECT_EQ(Link.PendingUpdates(), 0);
  EXPECT_EQ(Semi->Winner(), 0);
  // The snapshot is given whatever code is sent.
  EXPECT_TRUE(Send(u"SENDTOURNAMENTINFO"_qs, QString(), u"Secret"_qs, u"OTHER"_qs)
                  .startsWith(u"REPLY|SENDTOURNAMENTINFO|1|None|password:False|Settings="_qs));
}

TEST_F(MatchControlTest, AHandlerThatRaisesAnswersResult2WithItsMessage) {
  // The handler is set while the link is off, as the program does: its threads read it.
  Link.SetEnabled(false);
  Link.OnReceiveData = [](TJXMCBase*, const QString&, TJXMCXml&, TJXMCXml&) {
    throw Exception(u"No tournament"_qs);
  };
  Link.SetEnabled(true);
  EXPECT_EQ(Send(u"PING"_qs), u"REPLY|PING|2|No tournament|password:False"_qs);
}

TEST_F(MatchControlTest, TenUpdatesAreAppliedInOrderOnTheMainThread) {
  QList<int32_t> durations;
  const auto apply = Link.OnProcessUpdate;
  const Qt::HANDLE main = QThread::currentThreadId();
  bool onMain = true;
  Link.OnProcessUpdate = [&](TJXMCXml& update) {
    onMain = onMain && QThread::currentThreadId() == main;
    apply(update);
    durations << Semi->Duration();
  };
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(Send(u"SENDUPDATE"_qs, MatchUpdate(McInt("ID", Semi->ID()) + McInt("Duration", i))),
              u"REPLY|SENDUPDATE|1|None|password:False"_qs);
  ASSERT_TRUE(WaitFor([&] { return durations.size() == 10; }));
  EXPECT_EQ(durations, (QList<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(onMain);
}

TEST_F(MatchControlTest, AnUpdateAppliesEveryItemAndTheSetsRule) {
  for (int32_t set = 1; set <= 3; ++set) {
    Semi->SetScores(set, 1, 6);
    Semi->SetScores(set, 2, 4);
  }
  Semi->SetScores(3, 3, 8);
  Semi->SetWinner(1);
  Semi->Note = u"old"_qs;
  const QString sets = McGroup("Sets", McGroup("Set", McInt("T1", 7) + McInt("T2", 6) + McInt("TB", 5)) +
                                         McGroup("Set", McInt("T1", 6) + McInt("T2", 4)));
  // No Winner item: the winner goes; court 77 is taken.
  Send(u"SENDUPDATE"_qs, MatchUpdate(McInt("ID", Semi->ID()) + McInt("CourtID", 77) + sets));
  ASSERT_TRUE(WaitFor([&] { return Semi->GetScores(1, 1) == 7; }));
  EXPECT_EQ(Semi->Winner(), 0);
  EXPECT_EQ(Semi->Note, QString());
  EXPECT_EQ(Semi->Court(), Court);
  EXPECT_EQ(Semi->GetScores(1, 3), 5);
  EXPECT_EQ(Semi->GetScores(2, 3), -1);
  EXPECT_EQ(Semi->GetScores(3, 1), 0);
  EXPECT_EQ(Semi->GetScores(3, 2), 0);
  EXPECT_EQ(Semi->GetScores(3, 3), 8);
  EXPECT_TRUE(Window.Calls.isEmpty()) << Window.Calls.join(u'|').toStdString();
  // A decided match leaves its court.
  Send(u"SENDUPDATE"_qs, MatchUpdate(McInt("ID", Semi->ID()) + McInt("Winner", 2)));
  ASSERT_TRUE(WaitFor([&] { return !Window.Calls.isEmpty(); }));
  EXPECT_EQ(Window.Calls, QStringList{u"off %1"_qs.arg(Semi->ID())});
  EXPECT_EQ(Semi->Winner(), 2);
}

TEST_F(MatchControlTest, CourtsPlayersAndUnknownIds) {
  TPlayer* player = B.Person("Weigh");
  player->SetID(501);
  const QString update =
      McGroup("Courts", McGroup("Court", McInt("ID", 77) + McInt("MatchID", Semi->ID())) +
                          McGroup("Court", McInt("ID", 77) + McInt("MatchID", 0)) +
                          McGroup("Court", McInt("ID", 999) + McInt("MatchID", Semi->ID()))) +
      McGroup("Players",
            McGroup("Player", McInt("ID", 501) + McItem("WeightChecked", "Bool", u"true"_qs) +
                                McItem("Weight", "Float", u"66.5"_qs) + McItem("Discount", "Float", u"12.5"_qs)) +
                McGroup("Player", McInt("ID", 9999))) +
      MatchUpdate(McInt("ID", 88888));
  Send(u"SENDUPDATE"_qs, update);
  ASSERT_TRUE(WaitFor([&] { return Window.Calls.size() >= 6; }));
  EXPECT_EQ(Window.Calls,
            (QStringList{u"log Palvento Network: match 88888 not found, record skipped"_qs,
                         u"on %1 77"_qs.arg(Semi->ID()), u"free 77"_qs,
                         u"log Palvento Network: court 999 not found, record skipped"_qs,
                         u"log Palvento Network: player 9999 not found, record skipped"_qs, u"weights"_qs}));
  EXPECT_TRUE(player->WeightChecked);
  EXPECT_EQ(player->Weight, 66.5);
  EXPECT_EQ(player->Discount.Raw(), 125000);
}

TEST_F(MatchControlTest, TwoNewWarningsWithId0GetIdsOfTheirOwnAndTheirGUIDsBack) {
  const auto record = [&](const char* guid, int32_t id) {
    return Send(
        u"ADDRECORD"_qs,
        McGroup("MatchWarnings",
              McGroup("MatchWarning", McInt("ID", id) + McItem("GUID", "String", QString::fromLatin1(guid)) +
                                        McInt("MatchID", Semi->ID()) + McInt("Status", 9))));
  };
  const QString first = record("{A}", 0);
  const QString second = record("{B}", 0);
  ASSERT_EQ(T.MatchWarnings().Count(), 2);
  const int32_t id1 = T.MatchWarnings()[0]->ID(), id2 = T.MatchWarnings()[1]->ID();
  EXPECT_GT(id1, 0);
  EXPECT_NE(id1, id2);
  EXPECT_EQ(first, u"REPLY|ADDRECORD|1|None|password:False|MatchWarnings=%1"_qs.arg(id1));
  EXPECT_EQ(second, u"REPLY|ADDRECORD|1|None|password:False|MatchWarnings=%1"_qs.arg(id2));
  EXPECT_EQ(T.MatchWarnings()[1]->GUID, u"{B}"_qs);
  // A stored warning's id updates that one.
  record("{A2}", id1);
  EXPECT_EQ(T.MatchWarnings().Count(), 2);
  EXPECT_EQ(T.MatchWarnings()[0]->GUID, u"{A2}"_qs);
  // Payments likewise, with the amount in currency units.
  const QString payment = Send(
      u"ADDRECORD"_qs, McGroup("Payments", McGroup("Payment", McInt("ID", 0) + McItem("GUID", "String", u"{P}"_qs) +
                                                              McItem("Amount", "Float", u"12.5"_qs))));
  ASSERT_EQ(T.Payments().Count(), 1);
  EXPECT_EQ(payment, u"REPLY|ADDRECORD|1|None|password:False|Payments=%1"_qs.arg(T.Payments()[0]->ID()));
  EXPECT_EQ(T.Payments()[0]->Amount.Raw(), 125000);
}

TEST_F(MatchControlTest, HostileFramesAreClosedOrAnsweredBareAndNothingChanges) {
  EXPECT_EQ(SendRaw(QByteArray::fromHex("7fffffff1f8b08")), u"closed"_qs);
  EXPECT_EQ(SendRaw(LinkFrame(QByteArray("not gzip"))), u"closed"_qs);
  EXPECT_EQ(SendRaw(LinkFrame(LinkTextToPayload(u"hello"_qs))), u"closed"_qs);
  // Without an Action group the reply carries no Result.
  const QString noAction =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Header\" /></KORVELXML>"_qs;
  EXPECT_EQ(SendRaw(LinkFrame(LinkTextToPayload(noAction))).left(8), u"answered"_qs);
  // An entity declared in a DTD is not expanded into the password.
  const QString dtd =
      u"<?xml version=\"1.0\"?><!DOCTYPE KORVELXML [<!ENTITY p \"Secret\">]><KORVELXML VERSION=\"1.0\">"
      "<GROUP ID=\"Header\" /><GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">ADDRECORD</ITEM>"
      "<ITEM ID=\"Password\" TYPE=\"String\">&p;</ITEM></GROUP><GROUP ID=\"Update\"><GROUP ID=\"Tournament\">"
      "<GROUP ID=\"Payments\"><GROUP ID=\"Payment\"><ITEM ID=\"Amount\" "
      "TYPE=\"Float\">1</ITEM></GROUP></GROUP>"
      "</GROUP></GROUP></KORVELXML>"_qs;
  SendRaw(LinkFrame(LinkTextToPayload(dtd)));
  EXPECT_EQ(T.Payments().Count(), 0);
  EXPECT_EQ(T.MatchWarnings().Count(), 0);
  EXPECT_EQ(Send(u"PING"_qs), u"REPLY|PING|1|None|password:False"_qs);
}

TEST_F(MatchControlTest, NoPasswordNoListenerAndDisablingClosesIt) {
  const quint16 port = Link.Port();
  Link.SetEnabled(false);
  EXPECT_FALSE(Link.Enabled());
  TRawPeer closed;
  EXPECT_FALSE(closed.Connect(port) && closed.SendText(u"x"_qs) && closed.ReadReply(300).has_value());
  Link.SetPassword(QString());
  Link.SetEnabled(true);
  EXPECT_TRUE(Link.SwitchedOn());
  EXPECT_FALSE(Link.Enabled());  // switched on, but without a password nothing listens
  Link.SetPassword(u"Secret"_qs);
  EXPECT_TRUE(Link.Enabled());
  EXPECT_EQ(Send(u"PING"_qs), u"REPLY|PING|1|None|password:False"_qs);
}

TEST_F(MatchControlTest, TheClientSendsToTheMatchControlProgram) {
  Link.SetServerPort(Peer.Port());
  TJXMCXml request(u"PING"_qs, u"Secret"_qs, Code, u"10.0.0.5"_qs);
  TJXMCXml reply;
  EXPECT_TRUE(Link.SendXml(request, reply));
  EXPECT_EQ(reply.ActionName(), u"REPLY"_qs);
  EXPECT_EQ(Peer.Next(u"GOT"_qs)->join(u'\t'), u"PING\tpassword=Secret unicode=%1"_qs.arg(Code));
}

// ---- the snapshot ---------------------------------------------------------------------------

// The ids of the Tournament group's children in order.
QStringList SnapshotGroups(TMatchControl& control) {
  TJXMCXml reply(u"REPLY"_qs, QString(), QString(), QString());
  TXMLNode* node = reply.AddGroup(reply.AddGroup(reply.Root(), u"Result"_qs), u"Tournament"_qs);
  control.WriteMCTournament(node, reply);
  QStringList ids;
  for (int i = 0; i < node->Nodes().Count(); ++i)
    ids << node->Nodes().GetItem(i)->AttributeAsString(u"ID") + u':' +
               QString::number(node->Nodes().GetItem(i)->Nodes().Count());
  return ids;
}

TEST(MatchControlSnapshot, AnEmptyTournamentHasTheSettingsAndJudoItsSchedules) {
  TScopedProgramContext context;
  TMemorySecretStore secrets;
  TConfiguration config(secrets);
  TTournament t;
  TMatchControl control(t, config);
  EXPECT_EQ(SnapshotGroups(control), QStringList{u"Settings:41"_qs});
  t.TournamentDays().Add()->Date = EncodeDate(2025, 6, 1);
  t.ScoringFormats().Add();
  t.EventSchedules().Add();
  EXPECT_EQ(SnapshotGroups(control),
            (QStringList{u"Settings:41"_qs, u"TournamentDays:1"_qs, u"ScoringFormats:1"_qs}));
  t.SetSport(13);
  EXPECT_EQ(SnapshotGroups(control), (QStringList{u"Settings:41"_qs, u"TournamentDays:1"_qs,
                                                  u"ScoringFormats:1"_qs, u"EventSchedules:1"_qs}));
}

TEST(MatchControlSnapshot, PositionsCarryTheirEntryOrLinkAndSetsTheirTieBreaks) {
  TScopedProgramContext context;
  TMemorySecretStore secrets;
  TConfiguration config(secrets);
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event("MS"), 4);
  b.AssignIDs();
  TMatch* linked = draw->MatchByPlanning(3002);
  linked->SetEntry(nullptr);
  TLink* link = t.Links().Add();
  link->SetID(12);
  link->Name = u"Q1"_qs;
  linked->SetLink(link);
  draw->MatchByPlanning(3003)->SetEntry(nullptr);
  TMatch* semi = draw->MatchByPlanning(2001);
  semi->SetScores(1, 1, 6);
  semi->SetScores(1, 2, 4);
  semi->SetScores(2, 1, 7);
  semi->SetScores(2, 2, 6);
  semi->SetScores(2, 3, 5);
  TMatchControl control(t, config);
  TJXMCXml reply(u"REPLY"_qs, QString(), QString(), QString());
  TXMLNode* node = reply.AddGroup(reply.Root(), u"Tournament"_qs);
  control.WriteMCTournament(node, reply);
  const auto record = [&](const TMatch* match) {
    TXMLNode* matches = reply.GetGroup(node, u"Matches"_qs);
    for (int i = 0; i < matches->Nodes().Count(); ++i)
      if (reply.GetItemAsInteger(matches->Nodes().GetItem(i), u"ID"_qs) == match->ID())
        return matches->Nodes().GetItem(i);
    return static_cast<TXMLNode*>(nullptr);
  };
  TXMLNode* withLink = record(linked);
  EXPECT_TRUE(reply.NodeExists(withLink, u"Link"_qs));
  EXPECT_EQ(reply.GetItemAsInteger(withLink, u"LinkID"_qs), 12);
  EXPECT_FALSE(reply.NodeExists(withLink, u"EntryID"_qs));
  TXMLNode* empty = record(draw->MatchByPlanning(3003));
  EXPECT_FALSE(reply.NodeExists(empty, u"Link"_qs));
  EXPECT_FALSE(reply.NodeExists(empty, u"EntryID"_qs));
  TXMLNode* sets = reply.GetGroup(record(semi), u"Sets"_qs);
  ASSERT_EQ(sets->Nodes().Count(), 2);
  EXPECT_FALSE(reply.NodeExists(sets->Nodes().GetItem(0), u"TB"_qs));
  EXPECT_EQ(reply.GetItemAsInteger(sets->Nodes().GetItem(1), u"TB"_qs), 5);
  EXPECT_EQ(reply.GetItemAsInteger(record(semi), u"From1"_qs), 3001);
  EXPECT_EQ(reply.GetItemAsInteger(record(semi), u"WinnerTo"_qs), 1001);
}

}  // namespace

namespace {

// A decided final completes its draw; the draw's link then forwards its winner into the next
// draw, except, for the organizations that forward only round robins, out of a knock-out.
TEST_F(MatchControlTest, ACompletedDrawForwardsItsLinksByOrganization) {
  struct Case {
    int32_t organization;
    bool roundRobin;
    bool forwarded;
  } cases[] = {{0, false, true}, {31, false, false}, {31, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(u"%1 %2"_qs.arg(c.organization).arg(c.roundRobin).toStdString());
    T.SetOrganization(c.organization);
    T.InitSport(0, ttRacquet);  // the standings rules rank the round robin
    TEvent* event = B.Event("XD");
    TDraw* source = c.roundRobin ? B.RoundRobin(event, 2) : B.KnockOut(event, 2);
    TDraw* target = B.KnockOut(event, 2);
    for (TMatch* match : T.Matches())
      if (match->ID() <= 0 || match->Draw() == source || match->Draw() == target) {
        match->SetID(0);
        match->Save();
      }
    TMatch* decider = nullptr;
    for (TMatch* match : source->Matches())
      if (match->IsMatch())
        decider = match;
    ASSERT_NE(decider, nullptr);
    TLink* link = T.Links().Add();
    link->SetSourceDraw(source);
    link->SourceRanking = 1;
    link->InternalSourceRanking = 1;
    TMatch* fed = target->MatchByPlanning(2001);
    fed->SetEntry(nullptr);
    fed->SetLink(link);
    const QString sets =
        McGroup("Sets", McGroup("Set", McInt("T1", 6) + McInt("T2", 0)) + McGroup("Set", McInt("T1", 6) + McInt("T2", 0)));
    Send(u"SENDUPDATE"_qs, MatchUpdate(McInt("ID", decider->ID()) + McInt("Winner", 1) + sets));
    ASSERT_TRUE(WaitFor([&] { return decider->Winner() == 1; }));
    EXPECT_EQ(fed->Entry() != nullptr, c.forwarded);
  }
}

}  // namespace
