#include "links/linkclient.h"
#include "links/linkerror.h"
#include "links/linkserver.h"
#include "links/livescorexml.h"
#include "tests/links/linktesthelpers.h"
#include "tests/links/linktestserver.h"

#include <gtest/gtest.h>
#include <QThread>
#include <QUdpSocket>
#include <atomic>
#include <thread>

namespace {
// A client of a server on this machine, with time-outs no test should reach.
struct TTestClient : TLinkClient {
  explicit TTestClient(quint16 port) {
    SetServerName(QStringLiteral("127.0.0.1"));
    SetServerPort(port);
    SetConnectTimeOut(5000);
    SetTimeOut(5000);
  }
};

const QString CourtRequest =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\"><GROUP ID=\"HEADER\"><GROUP "
    u"ID=\"VERSION\" /></GROUP><GROUP ID=\"ACTION\"><ITEM ID=\"ID\" TYPE=\"String\">MATCHFINISHED</ITEM>"
    u"<GROUP ID=\"COURT\"><ITEM ID=\"CODE\" TYPE=\"String\">C7</ITEM></GROUP></GROUP></KORVELXML>"_qs;
}  // namespace

TEST(LinkTransport, ClientAndServerExchangeARequest) {
  TTestServer server;
  server.Enable();
  TTestClient client(server.Port());
  TLivescoreXml request(u"PING"_qs);
  request.AddActionData(u"Text"_qs, u"Grüße <&>"_qs);
  TLivescoreXml reply;
  ASSERT_TRUE(SendLinkDocument(client, request, reply));
  EXPECT_TRUE(IsLinkReplySuccess(reply));
  EXPECT_EQ(reply.GetItemAsString(reply.Action(), u"Action"_qs), u"PING"_qs);
  EXPECT_EQ(reply.GetItemAsString(reply.Action(), u"Echo"_qs), u"Grüße <&>"_qs);
  EXPECT_EQ(reply.GetItemAsString(reply.Action(), u"PeerIP"_qs), u"127.0.0.1"_qs);
  EXPECT_GT(reply.GetItemAsInteger(reply.Action(), u"PeerPort"_qs), 0);
}

TEST(LinkTransport, RequestsAreReadAsTheyAreMeant) {
  struct Case {
    const char* name;
    QString request;
    QString item, value;
  } cases[] = {
      {"groups in capitals", CourtRequest, u"CourtCode"_qs, u"C7"_qs},
      {"handler raising", RequestText(u"FAIL"_qs), u"Result"_qs, u"2"_qs},
      {"its message", RequestText(u"FAIL"_qs), u"Message"_qs, u"Tournament not defined"_qs},
      {"no success item on failure", RequestText(u"FAIL"_qs), u"Echo"_qs, QString()},
      {"a Peer the sender wrote",
       QString(CourtRequest)
           .replace(u"<GROUP ID=\"VERSION\" />"_qs,
                    u"<GROUP ID=\"Peer\"><ITEM ID=\"IP\" TYPE=\"String\">"
                    u"6.6.6.6</ITEM></GROUP>"_qs),
       u"PeerIP"_qs, u"127.0.0.1"_qs},
      {"no Action group: bare reply", u"<KORVELXML><GROUP ID=\"Header\" /></KORVELXML>"_qs, u"Result"_qs,
       QString()},
  };
  TTestServer server;
  server.Enable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTestClient client(server.Port());
    QString reply;
    ASSERT_TRUE(client.Exchange(c.request, reply));
    EXPECT_EQ(ReplyItem(reply, u"ID"_qs), u"REPLY"_qs);
    EXPECT_EQ(ReplyItem(reply, c.item), c.value);
  }
}

TEST(LinkTransport, WhatIsNoMessageGetsNoReplyAndTheConnectionServesOn) {
  struct Case {
    const char* name;
    QByteArray frame;
  } cases[] = {
      {"count 0", LinkFrame(QByteArray())},
      {"not gzip", LinkFrame("<KORVELXML />")},
      {"not XML", LinkFrame(LinkTextToPayload(u"hello"_qs))},
      {"cut XML", LinkFrame(LinkTextToPayload(u"<KORVELXML><GROUP ID=\"Action\">"_qs))},
      {"another root", LinkFrame(LinkTextToPayload(u"<OTHER><GROUP ID=\"Action\" /></OTHER>"_qs))},
      {"bad CRC",
       [] {
         QByteArray p = LinkTextToPayload(RequestText(u"X"_qs));
         p[p.size() - 6] = char(p[p.size() - 6] ^ 0x40);
         return LinkFrame(p);
       }()},
      {"nested 100,000 levels", LinkFrame(LinkTextToPayload(RequestText(u"X"_qs).replace(
                                    u"</KORVELXML>"_qs, QString(u"<GROUP>"_qs).repeated(100000))))},
      {"100,000 attributes",
       LinkFrame(LinkTextToPayload(RequestText(u"X"_qs).replace(
           u"<KORVELXML"_qs, u"<KORVELXML"_qs + QString(u" a=\"1\""_qs).repeated(100000))))},
      {"unpacks beyond 16 MiB", LinkFrame(GzipOfRepeated(' ', LinkMaxTextSize + 1))},
  };
  TTestServer server;
  server.Enable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRawPeer peer;
    ASSERT_TRUE(peer.Connect(server.Port()));
    ASSERT_TRUE(peer.Write(c.frame));
    // The first reply on the connection answers the good request sent after the bad frame.
    ASSERT_TRUE(peer.SendText(RequestText(u"AFTER"_qs, QString::fromUtf8(c.name))));
    const std::optional<QString> reply = peer.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(ReplyItem(*reply, u"Action"_qs), u"AFTER"_qs);
  }
  EXPECT_FALSE(server.Actions().contains(u"X"_qs));
}

TEST(LinkTransport, KeptConnectionCarriesFrameAfterFrame) {
  TTestServer server;
  server.Enable();
  TRawPeer peer;
  ASSERT_TRUE(peer.Connect(server.Port()));
  const int port = peer.Socket().localPort();
  for (const char* text : {"first", "second", "third"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(peer.SendText(RequestText(u"PING"_qs, QString::fromUtf8(text))));
    const std::optional<QString> reply = peer.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(ReplyItem(*reply, u"Echo"_qs), QString::fromUtf8(text));
    EXPECT_EQ(ReplyItem(*reply, u"PeerPort"_qs).toInt(), port);
  }
}

TEST(LinkTransport, FramesWrittenAByteAtATimeAreRead) {
  TTestServer server;
  server.Enable();
  TRawPeer peer;
  ASSERT_TRUE(peer.Connect(server.Port()));
  ASSERT_TRUE(peer.WriteBytewise(LinkFrame(LinkTextToPayload(RequestText(u"PING"_qs, u"slow"_qs)))));
  const std::optional<QString> reply = peer.ReadReply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(ReplyItem(*reply, u"Echo"_qs), u"slow"_qs);
}

TEST(LinkTransport, ConnectionsEndAfterTheReplyOrWhenIdle) {
  struct Case {
    const char* name;
    bool keepConnection;
  } cases[] = {{"a link that closes after the reply", false}, {"a kept connection left idle", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTestServer server(c.keepConnection);
    server.Server.SetIdleTimeOut(200);
    server.Enable();
    TRawPeer peer;
    ASSERT_TRUE(peer.Connect(server.Port()));
    ASSERT_TRUE(peer.SendText(RequestText(u"PING"_qs)));
    ASSERT_TRUE(peer.ReadReply().has_value());
    EXPECT_TRUE(peer.ClosedUnanswered());
  }
}

TEST(LinkTransport, BrokenFramesEndTheirConnectionOnly) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool closeFirst;  // the peer closes; otherwise the server must give up on its own
  } cases[] = {
      {"peer closes inside the count", QByteArray::fromHex("0000"), true},
      {"peer closes inside the payload", LinkFrame(LinkTextToPayload(RequestText(u"CUT"_qs))).left(20), true},
      {"count above the limit", QByteArray::fromHex("01000001") + QByteArray(64, 'x'), false},
      {"count far above the limit", QByteArray::fromHex("ffffffff"), false},
      {"stalled inside the payload", LinkFrame(LinkTextToPayload(RequestText(u"CUT"_qs))).left(20), false},
  };
  TTestServer server;
  server.Server.SetReadTimeOut(300);
  server.Enable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRawPeer peer;
    ASSERT_TRUE(peer.Connect(server.Port()));
    peer.Write(c.bytes);  // the server may close before all of it is sent
    if (c.closeFirst)
      peer.Socket().disconnectFromHost();
    else
      EXPECT_TRUE(peer.ClosedUnanswered());
  }
  TTestClient client(server.Port());
  QString reply;
  ASSERT_TRUE(client.Exchange(RequestText(u"PING"_qs), reply));
  EXPECT_EQ(server.Actions(), QStringList{u"PING"_qs});
}

TEST(LinkTransport, OnlyConfiguredPeersAreServed) {
  TTestServer server(true, {QHostAddress(u"127.0.0.2"_qs)});
  server.Enable();
  TRawPeer stranger;
  ASSERT_TRUE(stranger.Connect(server.Port(), QHostAddress::LocalHost));
  stranger.SendText(RequestText(u"STRANGER"_qs));  // may already meet a closed connection
  EXPECT_TRUE(stranger.ClosedUnanswered());

  TRawPeer known;
  ASSERT_TRUE(known.Connect(server.Port(), QHostAddress(u"127.0.0.2"_qs)));
  ASSERT_TRUE(known.SendText(RequestText(u"KNOWN"_qs)));
  const std::optional<QString> reply = known.ReadReply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(ReplyItem(*reply, u"PeerIP"_qs), u"127.0.0.2"_qs);

  // Datagrams of a stranger are dropped; those of the known peer behind them are served.
  QUdpSocket udpStranger, udpKnown;
  ASSERT_TRUE(udpStranger.bind(QHostAddress::LocalHost, 0));
  ASSERT_TRUE(udpKnown.bind(QHostAddress(u"127.0.0.2"_qs), 0));
  udpStranger.writeDatagram(LinkTextToPayload(RequestText(u"UDPSTRANGER"_qs)), QHostAddress::LocalHost,
                            server.Port());
  udpKnown.writeDatagram(LinkTextToPayload(RequestText(u"UDPKNOWN"_qs)), QHostAddress::LocalHost,
                         server.Port());
  ASSERT_TRUE(server.WaitForActions(2));
  EXPECT_EQ(server.Actions(), (QStringList{u"KNOWN"_qs, u"UDPKNOWN"_qs}));
}

TEST(LinkTransport, DatagramsAreHandledButNeverAnswered) {
  TTestServer server;
  server.Enable();
  QUdpSocket udp;
  ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
  udp.writeDatagram(LinkTextToPayload(RequestText(u"MATCHFINISHED"_qs)), QHostAddress::LocalHost,
                    server.Port());
  ASSERT_TRUE(server.WaitForActions(1));
  EXPECT_EQ(server.Actions(), QStringList{u"MATCHFINISHED"_qs});
  EXPECT_FALSE(udp.waitForReadyRead(200));
}

TEST(LinkTransport, ConnectionsBeyondTheCapAreClosed) {
  constexpr int Clients = 20;
  TTestServer server;
  std::mutex mutex;
  std::condition_variable changed;
  int inside = 0, mostInside = 0;
  bool released = false;
  server.Extra = [&](const QString&, TLinkXml&, TLinkXml&) {
    std::unique_lock lock(mutex);
    mostInside = std::max(mostInside, ++inside);
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    --inside;
  };
  server.Enable();
  std::atomic<int> succeeded{0}, failed{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < Clients; ++i)
    clients.emplace_back([&] {
      TTestClient client(server.Port());
      QString reply;
      (client.Exchange(RequestText(u"PING"_qs), reply) ? succeeded : failed)++;
      changed.notify_all();
    });
  {
    std::unique_lock lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(20),
                                 [&] { return inside == 8 && failed.load() == Clients - 8; }));
    released = true;
    changed.notify_all();
  }
  for (std::thread& t : clients)
    t.join();
  EXPECT_EQ(succeeded.load(), 8);
  EXPECT_EQ(failed.load(), Clients - 8);
  EXPECT_EQ(mostInside, 8);
}

TEST(LinkTransport, ClientFailuresGiveAnEmptyReply) {
  // A port nobody listens on: taken from a server that has been switched off again.
  quint16 closedPort;
  {
    TTestServer server;
    server.Enable();
    closedPort = server.Port();
  }
  TTestClient client(closedPort);
  QString reply = u"stale"_qs;
  EXPECT_FALSE(client.Exchange(RequestText(u"PING"_qs), reply));
  EXPECT_TRUE(reply.isEmpty());
  TLivescoreXml document;
  EXPECT_FALSE(SendLinkDocument(client, TLivescoreXml(u"PING"_qs), document));
  EXPECT_TRUE(document.IsEmpty());
}

TEST(LinkTransport, SwitchingOffReleasesThePortAndTheClientStillSends) {
  TTestServer server;
  server.Enable();
  const quint16 port = server.Port();
  server.Server.SetEnabled(false);
  EXPECT_EQ(server.Port(), 0);
  TRawPeer peer;
  EXPECT_FALSE(peer.Connect(port));
  QUdpSocket udp;
  EXPECT_TRUE(udp.bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress));
  udp.close();
  // Another server takes the port; this one's client talks to it.
  TTestServer other;
  other.Server.SetLocalPort(port);
  other.Enable();
  TTestClient client(port);
  QString reply;
  EXPECT_TRUE(client.Exchange(RequestText(u"PING"_qs), reply));
}

TEST(LinkTransport, APortInUseIsReported) {
  TTestServer first;
  first.Enable();
  TTestServer second;
  second.Server.SetLocalPort(first.Port());
  EXPECT_TRUE(ErrorOf([&] { second.Enable(); }).startsWith(u"The link cannot listen on port"_qs));
  EXPECT_FALSE(second.Server.Enabled());
}
