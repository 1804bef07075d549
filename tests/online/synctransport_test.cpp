// The platform's binding over HTTP, against a server on this machine: what goes out, and how
// each kind of answer becomes a result of the exchange.
#include "online/synctransport.h"
#include "online/xjxsync.h"
#include "tests/online/syncfakes.h"
#include "tests/support/loopbackhttpserver.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Points the program at a server for one test.
struct TServerScope {
  explicit TServerScope(const QString& server) { SetSyncServer(server); }
  ~TServerScope() { SetSyncServer(QString()); }
};

QByteArray ReplyBytes(const QString& groups) {
  return TScriptedTransport::Reply(groups).toUtf8();
}
}  // namespace

TEST(HttpSyncTransport, PostsTheDocumentAsUtf8Xml) {
  TLoopbackHttpServer server([](const TLoopbackRequest&) {
    return TLoopbackReply::Ok("text/xml; charset=utf-8",
                              ReplyBytes(QStringLiteral("<GROUP ID=\"Result\"><ITEM ID=\"Name\" "
                                                        "TYPE=\"String\">Zo\u00eb</ITEM></GROUP>")));
  });
  TServerScope scope(server.Url(QString()));
  THttpSyncTransport transport;
  TXJXSync request(QStringLiteral("GETONLINEENTRIES"), &transport);
  request.AddActionData(QStringLiteral("Code"), QStringLiteral("Zo\u00eb & Co"));
  const QString text = request.AsUnicodeString();
  ASSERT_EQ(request.Synchronize(), 0);
  EXPECT_EQ(request.GetItemAsString(request.ResultNode(), QStringLiteral("Name")),
            QStringLiteral("Zo\u00eb"));

  const std::vector<TLoopbackRequest> received = server.Requests();
  ASSERT_EQ(received.size(), 1u);
  const TLoopbackRequest& r = received[0];
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Target, "/synchronize.aspx");
  EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_TRUE(r.Header("Expect").isEmpty());
  EXPECT_TRUE(r.Header("Accept-Encoding").contains("gzip"));
  EXPECT_EQ(r.Body, text.toUtf8());
  EXPECT_FALSE(r.Body.contains('\0'));
}

TEST(HttpSyncTransport, AnswersBecomeResults) {
  struct TCase {
    const char* Name;
    TLoopbackReply Reply;
    int32_t Result;
    int32_t ResultID;
  } cases[] = {
      {"success", TLoopbackReply::Ok("text/xml", ReplyBytes("<GROUP ID=\"Result\"/>")), 0, 0},
      {"success, gzip", TLoopbackReply::Ok("text/xml", ReplyBytes("<GROUP ID=\"Result\"/>")).Gzip(), 0, 0},
      {"error 4023", TLoopbackReply::Ok("text/xml", ReplyBytes(TScriptedTransport::ErrorGroup(4023, "x"))),
       200, 4023},
      {"error 3000", TLoopbackReply::Ok("text/xml", ReplyBytes(TScriptedTransport::ErrorGroup(3000, "x"))),
       200, 3000},
      {"error 2310", TLoopbackReply::Ok("text/xml", ReplyBytes(TScriptedTransport::ErrorGroup(2310, "x"))),
       200, 2310},
      {"unknown error", TLoopbackReply::Ok("text/xml", ReplyBytes(TScriptedTransport::ErrorGroup(77, "x"))),
       200, 77},
      {"empty root", TLoopbackReply::Ok("text/xml", ReplyBytes(QString())), 100, 0},
      {"200 without body", TLoopbackReply::Ok("text/xml", QByteArray()), 102, 102},
      {"500", TLoopbackReply::WithStatus(500, "Internal Server Error", "text/plain", "kaput"), 1500, 1500},
      {"dropped connection", TLoopbackReply::CloseAtOnce(), 102, 102},
  };
  for (const TCase& c : cases) {
    TLoopbackHttpServer server([&](const TLoopbackRequest&) { return c.Reply; });
    TServerScope scope(server.Url(QString()));
    THttpSyncTransport transport;
    TXJXSync request(QStringLiteral("UPDATETOURNAMENT"), &transport);
    EXPECT_EQ(request.Synchronize(), c.Result) << c.Name;
    EXPECT_EQ(request.ResultID, c.ResultID) << c.Name;
  }
}

TEST(HttpSyncTransport, FailuresBeforeAnyAnswer) {
  THttpSyncTransport transport;
  {
    // Nobody listens.
    TServerScope scope(QStringLiteral("http://127.0.0.1:%1").arg(TLoopbackHttpServer::UnusedPort()));
    TXJXSync request(QStringLiteral("A"), &transport);
    EXPECT_EQ(request.Synchronize(), 100);
  }
  {
    // Plain http leaves this computer never.
    TServerScope scope(QStringLiteral("http://platform.invalid"));
    TXJXSync request(QStringLiteral("A"), &transport);
    EXPECT_EQ(request.Synchronize(), 100);
  }
  {
    // No server configured.
    TXJXSync request(QStringLiteral("A"), &transport);
    EXPECT_EQ(request.Synchronize(), 100);
  }
  {
    TLoopbackHttpServer server(
        [](const TLoopbackRequest&) { return TLoopbackReply::StallUntilClientLeaves(); });
    TServerScope scope(server.Url(QString()));
    TXJXSync request(QStringLiteral("UPDATETOURNAMENT"), &transport);
    request.Timeout = 300;
    EXPECT_EQ(request.Synchronize(), 101);
    EXPECT_EQ(request.ResultID, 101);
  }
}

TEST(SyncEndpoint, AddressesComeFromTheIniFile) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("jx.ini"));
  {
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[KORVEL]\r\nSyncServer=https://sync.platform.test\r\nWebAddress=www.platform.test\r\n");
  }
  LoadSyncEndpoint(ini);
  EXPECT_EQ(SyncServer(), QStringLiteral("https://sync.platform.test"));
  EXPECT_EQ(PlatformWebAddress(), QStringLiteral("www.platform.test"));
  // A file without the values leaves them as they are.
  LoadSyncEndpoint(dir.filePath(QStringLiteral("missing.ini")));
  EXPECT_EQ(SyncServer(), QStringLiteral("https://sync.platform.test"));
  // Section and key names compare without case, as in the program's other switches.
  {
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Korvel]\r\nsyncserver=https://other.platform.test\r\n");
  }
  LoadSyncEndpoint(ini);
  EXPECT_EQ(SyncServer(), QStringLiteral("https://other.platform.test"));
  SetSyncServer(QString());
  SetPlatformWebAddress(QString());
}
