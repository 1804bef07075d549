// Our client and server against a peer written apart from them (tests/links/linkpeer.py), so a
// framing or compression fault they share shows up.
#include "links/linkclient.h"
#include "tests/links/linktestserver.h"
#include "tests/support/childprocess.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QMap>
#include <QStandardPaths>

namespace {
QString Python() {
  return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString PeerScript() {
  return QStringLiteral(JX_TEST_DATA_DIR "/linkpeer.py");
}
}  // namespace

TEST(LinkPeer, AnIndependentPeerDrivesOurServer) {
  ASSERT_FALSE(Python().isEmpty()) << "python3 is needed for this test (tools/dev.sh installs it)";
  TTestServer server;
  server.Server.SetReadTimeOut(2000);
  server.Enable();
  TChildProcess peer;
  ASSERT_TRUE(peer.Start(Python(), {PeerScript(), QStringLiteral("drive"), QString::number(server.Port())}))
      << peer.Error().toStdString();
  ASSERT_TRUE(peer.WaitForFinished(120000));
  ASSERT_EQ(peer.ExitCode(), 0) << peer.ReadAllError().toStdString();
  QMap<QString, QString> outcomes;
  for (const QString& line : QString::fromUtf8(peer.ReadAllOutput()).split(u'\n', Qt::SkipEmptyParts))
    outcomes.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
  struct Case {
    const char* name;
    QString outcome;
  } cases[] = {
      {"plain", u"REPLY|PING|1|Grüße <&>|127.0.0.1|own port:True"_qs},
      {"casing", u"REPLY|1|C7"_qs},
      {"spoofed peer", u"REPLY|127.0.0.1"_qs},
      {"kept", u"first|True|second|True"_qs},
      {"bytewise", u"REPLY|slow"_qs},
      {"closed mid-frame", u"then REPLY|after"_qs},
      {"oversize count", u"closed"_qs},
      {"not XML", u"REPLY|second"_qs},
      {"not gzip", u"REPLY|second"_qs},
      {"count 0", u"REPLY|second"_qs},
      {"no action", u"REPLY|None|None"_qs},
      {"handler fails", u"REPLY|FAIL|2|Tournament not defined"_qs},
      {"udp", u"no datagram back"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(outcomes.value(QString::fromUtf8(c.name), u"(not run)"_qs), c.outcome);
  }
  ASSERT_TRUE(server.WaitForActions(1));
  EXPECT_TRUE(server.Actions().contains(u"UDPPING"_qs));
  EXPECT_FALSE(server.Actions().contains(u"CUT"_qs));
}

TEST(LinkPeer, AnIndependentPeerServesOurClient) {
  ASSERT_FALSE(Python().isEmpty()) << "python3 is needed for this test (tools/dev.sh installs it)";
  TChildProcess peer;
  ASSERT_TRUE(peer.Start(Python(), {PeerScript(), QStringLiteral("serve")})) << peer.Error().toStdString();
  QDeadlineTimer deadline(10000);
  while (!peer.CanReadLine() && !deadline.hasExpired() && peer.Running())
    peer.Pump(100);
  ASSERT_TRUE(peer.CanReadLine()) << peer.ReadAllError().toStdString();
  const QString first = QString::fromUtf8(peer.ReadLine()).trimmed();
  ASSERT_TRUE(first.startsWith(u"PORT "_qs)) << first.toStdString();
  const quint16 port = quint16(first.mid(5).toUInt());

  struct Case {
    const char* action;
    bool delivered;       // the exchange itself succeeded
    bool success;         // the reply counts as success
    QString item, value;  // one item of the reply's Action group
  } cases[] = {
      {"ECHO", true, true, u"Echo"_qs, u"Grüße <&>"_qs},
      {"ECHO", true, true, u"Check"_qs, u"ok"_qs},  // what the peer thought of our request's bytes
      {"LOWER", true, false, u"Result"_qs, u"1"_qs},
      {"FAIL", true, false, u"Message"_qs, u"Tournament not defined"_qs},
      {"NOACTION", true, false, QString(), QString()},
      {"BYTEWISE", true, true, u"Action"_qs, u"BYTEWISE"_qs},
      {"EMPTY", true, false, QString(), QString()},
      {"NOTXML", true, false, QString(), QString()},
      {"GARBAGE", false, false, QString(), QString()},
      {"BADCRC", false, false, QString(), QString()},
      {"HALF", false, false, QString(), QString()},
      {"HUGE", false, false, QString(), QString()},
      {"SILENT", false, false, QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    TLinkClient client;
    client.SetServerName(u"127.0.0.1"_qs);
    client.SetServerPort(port);
    // Long enough that only SILENT reaches it: HUGE must fail on its count, not by waiting.
    client.SetTimeOut(QString::fromUtf8(c.action) == u"SILENT"_qs ? 300 : 20000);
    TLivescoreXml request(QString::fromUtf8(c.action));
    request.AddActionData(u"Text"_qs, u"Grüße <&>"_qs);
    TLivescoreXml reply;
    EXPECT_EQ(SendLinkDocument(client, request, reply), c.delivered);
    EXPECT_EQ(IsLinkReplySuccess(reply), c.success);
    if (!c.delivered) {
      EXPECT_TRUE(reply.IsEmpty());
    } else if (!c.item.isEmpty()) {
      ASSERT_NE(reply.Action(), nullptr);
      EXPECT_EQ(reply.GetItemAsString(reply.Action(), c.item), c.value);
    }
    EXPECT_LT(client.Duration(), 15000u);  // nothing but SILENT may wait for the read time-out
  }
  peer.CloseWrite();
  EXPECT_TRUE(peer.WaitForFinished(10000));
}
