// Seeded, bounded fuzzing of everything a peer can send: truncated, bit-flipped and random
// payloads, frames and datagrams. Nothing may crash (also under AddressSanitizer), what is no
// message gets no reply, and the server still answers a good request afterwards.
#include "links/linkclient.h"
#include "links/linkpayload.h"
#include "links/linkrequest.h"
#include "links/livescorexml.h"
#include "tests/links/linktesthelpers.h"
#include "tests/links/linktestserver.h"

#include <gtest/gtest.h>
#include <QUdpSocket>
#include <random>

namespace {
// A request with a bit of everything the readers walk: groups, every item type, escapes.
QString SampleRequest() {
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  TXMLNode* court = doc.AddCourt(doc.Action(), u"C1 <&>"_qs);
  TLivescorePlayerInfo player;
  player.XJXID = 7;
  player.Lastname = u"Ødegård"_qs;
  doc.AddPlayer(court, u"Team1Player1"_qs, player);
  TXMLNode* set = doc.AddSet(court, 1, 0, 6, 4, 1, 0, EncodeDate(2025, 6, 1) + 0.5);
  doc.AddGameScore(doc.AddGame(set, 1, 0, 4, 2, 1), 15, 40, 30);
  doc.AddActionData(u"OverrideInUse"_qs, true);
  return doc.AsUnicodeString();
}

// Makes damaged copies of good bytes, the same ones for the same seed.
class TMutator {
 public:
  explicit TMutator(uint32_t seed) : FRandom(seed) {}

  QByteArray Next(const QByteArray& good) {
    switch (Below(4)) {
      case 0:  // cut short
        return good.left(Below(good.size()));
      case 1: {  // a few bits flipped
        QByteArray b = good;
        for (int i = 1 + Below(8); i > 0; --i)
          b[Below(b.size())] = char(b[Below(b.size())] ^ char(1 << Below(8)));
        return b;
      }
      case 2: {  // bytes overwritten with random ones
        QByteArray b = good;
        for (int i = 1 + Below(16); i > 0; --i)
          b[Below(b.size())] = char(Below(256));
        return b;
      }
      default:  // nothing but noise
        return Random(Below(2048));
    }
  }
  QByteArray Random(int size) {
    QByteArray b(size, Qt::Uninitialized);
    for (char& c : b)
      c = char(Below(256));
    return b;
  }
  int Below(int n) { return n <= 1 ? 0 : int(FRandom() % uint32_t(n)); }

 private:
  std::mt19937 FRandom;
};

void Handler(const QString&, TLinkXml&, TLinkXml& reply) {
  reply.AddActionData(u"Seen"_qs, true);
}
}  // namespace

TEST(LinkFuzz, DamagedPayloadsNeverCrashTheReaders) {
  const QString text = SampleRequest();
  const QByteArray good = LinkTextToPayload(text);
  TMutator mutator(20250601);  // fixed seed: a failure reproduces
  const TLinkPeer peer{u"127.0.0.1"_qs, 1};
  for (int round = 0; round < 4000; ++round) {
    // Every other round damages the text instead, so the XML reader sees damage behind a sound member.
    const QByteArray payload =
        round % 2 ? mutator.Next(good) : LinkTextToPayload(QString::fromUtf8(mutator.Next(text.toUtf8())));
    const std::optional<QByteArray> reply = AnswerLinkRequest<TLivescoreXml>(payload, peer, Handler);
    if (!reply)
      continue;
    TLivescoreXml answer;
    answer.LoadFromString(LinkPayloadToText(*reply));
    EXPECT_EQ(answer.ActionName(), u"REPLY"_qs) << "round " << round;
  }
}

TEST(LinkFuzz, DamagedFramesAndDatagramsLeaveTheServerServing) {
  TTestServer server;
  server.Server.SetReadTimeOut(500);
  server.Enable();
  const QByteArray goodPayload = LinkTextToPayload(SampleRequest());
  const QByteArray goodFrame = LinkFrame(goodPayload);
  TMutator mutator(424242);
  for (int round = 0; round < 300; ++round) {
    TRawPeer peer;
    ASSERT_TRUE(peer.Connect(server.Port())) << "round " << round;
    peer.Write(mutator.Next(goodFrame));
    peer.Socket().disconnectFromHost();
    if (peer.Socket().state() != QAbstractSocket::UnconnectedState)
      peer.Socket().waitForDisconnected(5000);
  }
  // Datagrams go in small batches, each followed by a good one waited for, so the socket's
  // receive buffer never overflows and drops what the test needs to see.
  QUdpSocket udp;
  ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
  for (int batch = 0; batch < 60; ++batch) {
    for (int i = 0; i < 5; ++i) {
      const QByteArray datagram = i ? mutator.Next(goodPayload) : mutator.Random(1 + mutator.Below(65000));
      udp.writeDatagram(datagram, QHostAddress::LocalHost, server.Port());
    }
    const QString mark = u"MARK%1"_qs.arg(batch);
    udp.writeDatagram(LinkTextToPayload(RequestText(mark)), QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(WaitFor([&] { return server.Actions().contains(mark); })) << "batch " << batch;
  }
  ASSERT_TRUE(WaitFor([&] { return server.Server.ConnectionCount() == 0; }));

  TLinkClient client;
  client.SetServerName(u"127.0.0.1"_qs);
  client.SetServerPort(server.Port());
  client.SetTimeOut(5000);
  QString reply;
  ASSERT_TRUE(client.Exchange(RequestText(u"PING"_qs, u"still here"_qs), reply));
  EXPECT_EQ(ReplyItem(reply, u"Echo"_qs), u"still here"_qs);
}
