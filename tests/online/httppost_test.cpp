// The one HTTP POST of the web-service clients, against a server on this machine: what goes out,
// what comes back, and what is refused before any connection is made.
#include "online/httppost.h"
#include "tests/support/loopbackhttpserver.h"

#include <gtest/gtest.h>

TEST(HttpPost, OnlyThisMachineCountsAsLoopback) {
  struct TCase {
    const char* Host;
    bool Loopback;
  } cases[] = {
      {"127.0.0.1", true}, {"127.8.9.10", true},         {"::1", true},
      {"localhost", true}, {"LocalHost", true},          {"10.0.0.1", false},
      {"0.0.0.0", false},  {"127.0.0.1.example", false}, {"localhost.example", false},
      {"", false},         {"::ffff:10.0.0.1", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsLoopbackHost(QString::fromLatin1(c.Host)), c.Loopback) << c.Host;
}

TEST(HttpPost, AddressesWeNeverPostToAreRefusedWithoutConnecting) {
  struct TCase {
    const char* Url;
    const char* InMessage;
  } cases[] = {
      {"http://example.test/sync", "must start with https://"},
      {"ftp://127.0.0.1/upload", "not a web address"},
      {"file:///etc/passwd", "not a web address"},
      {"https:///no-host", "not a web address"},
      {"", "not a web address"},
  };
  for (const TCase& c : cases) {
    THttpPostRequest request;
    request.Url = QString::fromLatin1(c.Url);
    const THttpPostResult result = HttpPost(request);
    EXPECT_EQ(result.Error, THttpPostError::Refused) << c.Url;
    EXPECT_TRUE(result.ErrorText.contains(QLatin1String(c.InMessage)))
        << c.Url << ": " << result.ErrorText.toStdString();
    EXPECT_EQ(result.Status, 0) << c.Url;
  }
}

TEST(HttpPost, SendsTheBodyAndHeadersAsGivenAndHandsBackAnyStatus) {
  TLoopbackHttpServer server([](const TLoopbackRequest&) {
    TLoopbackReply reply =
        TLoopbackReply::WithStatus(500, "Internal Server Error", "text/plain; charset=utf-8", "kaput");
    reply.Headers.append(qMakePair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/elsewhere")));
    return reply;
  });
  THttpPostRequest request;
  request.Url = server.Url(QStringLiteral("/sync?x=1"));
  request.ContentType = "application/xml";
  request.Body = QByteArray("<a>\0binary\xff</a>", 16);
  request.Headers = {"X-Action: \"urn:Test\""};
  const THttpPostResult result = HttpPost(request);
  ASSERT_TRUE(result.Ok()) << result.ErrorText.toStdString();
  // An error status is the caller's to judge; a redirect is not followed.
  EXPECT_EQ(result.Status, 500);
  EXPECT_EQ(result.Reason, "Internal Server Error");
  EXPECT_EQ(result.ContentType, "text/plain; charset=utf-8");
  EXPECT_EQ(result.Body, "kaput");

  const std::vector<TLoopbackRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const TLoopbackRequest& sent = requests[0];
  EXPECT_EQ(sent.Method, "POST");
  EXPECT_EQ(sent.Target, "/sync?x=1");
  EXPECT_EQ(sent.Body, request.Body);
  EXPECT_EQ(sent.Header("Content-Type"), "application/xml");
  EXPECT_EQ(sent.Header("X-Action"), "\"urn:Test\"");
  EXPECT_TRUE(sent.Header("Expect").isEmpty());
  EXPECT_TRUE(sent.Header("Accept-Encoding").isEmpty());
}

TEST(HttpPost, CompressedRepliesAreInflatedOnlyWhenAnnounced) {
  TLoopbackHttpServer server([](const TLoopbackRequest& request) {
    TLoopbackReply reply = TLoopbackReply::Ok("text/xml", "<reply>same bytes</reply>");
    if (request.Header("Accept-Encoding").contains("deflate"))
      reply.Deflate();
    return reply;
  });
  THttpPostRequest request;
  request.Url = server.Url();
  request.AcceptCompressed = true;
  const THttpPostResult inflated = HttpPost(request);
  ASSERT_TRUE(inflated.Ok()) << inflated.ErrorText.toStdString();
  EXPECT_EQ(inflated.Body, "<reply>same bytes</reply>");
  EXPECT_EQ(server.Requests().back().Header("Accept-Encoding"), "gzip, deflate");

  request.AcceptCompressed = false;
  const THttpPostResult plain = HttpPost(request);
  ASSERT_TRUE(plain.Ok());
  EXPECT_EQ(plain.Body, "<reply>same bytes</reply>");
}
