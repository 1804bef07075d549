#include "links/linkhandover.h"
#include "links/linkclient.h"
#include "links/linkerror.h"
#include "tests/links/linktesthelpers.h"
#include "tests/links/linktestserver.h"

#include <gtest/gtest.h>
#include <QThread>
#include <atomic>
#include <thread>

namespace {
// One request from a thread of its own, so the main thread stays free to run hand-overs.
class TBackgroundRequest {
 public:
  TBackgroundRequest(quint16 port, const QString& action) {
    FThread = std::thread([this, port, action] {
      TLinkClient client;
      client.SetServerName(QStringLiteral("127.0.0.1"));
      client.SetServerPort(port);
      client.SetTimeOut(10000);
      FOk = client.Exchange(RequestText(action), FReply);
      FDone = true;
    });
  }
  ~TBackgroundRequest() { Join(); }
  void Join() {
    if (FThread.joinable())
      FThread.join();
  }
  bool Done() const { return FDone.load(); }
  bool Ok() const { return FOk; }
  const QString& Reply() const { return FReply; }

 private:
  std::thread FThread;
  std::atomic<bool> FDone{false};
  bool FOk = false;
  QString FReply;
};
}  // namespace

TEST(LinkHandOver, WorkRunsOnTheMainThreadAndItsErrorReachesTheHandler) {
  struct Case {
    const char* name;
    bool raise;
    QString result;
  } cases[] = {{"work returns", false, u"1"_qs}, {"work raises", true, u"2"_qs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTestServer server;
    QThread* ranOn = nullptr;
    server.Extra = [&](const QString&, TLinkXml&, TLinkXml&) {
      EXPECT_TRUE(server.Server.HandOver().Run([&] {
        ranOn = QThread::currentThread();
        if (c.raise)
          throw ELinkError(u"Tournament not defined"_qs);
      }));
    };
    server.Enable();
    TBackgroundRequest request(server.Port(), u"MATCHFINISHED"_qs);
    ASSERT_TRUE(WaitFor([&] { return request.Done(); }));
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_TRUE(request.Ok());
    EXPECT_EQ(ReplyItem(request.Reply(), u"Result"_qs), c.result);
  }
}

TEST(LinkHandOver, SwitchingOffWhileAHandlerWaitsForTheMainThread) {
  TTestServer server;
  std::atomic<bool> waiting{false}, workRan{false};
  std::atomic<int> handedOver{-1};
  server.Extra = [&](const QString&, TLinkXml&, TLinkXml&) {
    waiting = true;
    const bool ran = server.Server.HandOver().Run([&] { workRan = true; });
    handedOver = ran ? 1 : 0;
    if (!ran)
      throw ELinkError(u"The link was switched off"_qs);
  };
  server.Enable();
  TBackgroundRequest request(server.Port(), u"MATCHFINISHED"_qs);
  // The main thread runs no events here: the hand-over cannot start.
  ASSERT_TRUE(server.WaitForActions(1));
  while (!waiting.load())
    std::this_thread::yield();
  server.Server.SetEnabled(false);
  EXPECT_EQ(handedOver.load(), 0);
  request.Join();
  EXPECT_FALSE(request.Ok());
  // The call posted to the main thread finds itself cancelled.
  QCoreApplication::processEvents();
  EXPECT_FALSE(workRan.load());
  // Switched on again, hand-overs work again.
  server.Enable();
  TBackgroundRequest again(server.Port(), u"MATCHFINISHED"_qs);
  ASSERT_TRUE(WaitFor([&] { return again.Done(); }));
  EXPECT_TRUE(workRan.load());
  EXPECT_TRUE(again.Ok());
}

TEST(LinkHandOver, SwitchingOffFromInsideAHandOver) {
  TTestServer server;
  std::atomic<bool> switchedOff{false};
  server.Extra = [&](const QString&, TLinkXml&, TLinkXml&) {
    server.Server.HandOver().Run([&] {
      server.Server.SetEnabled(false);  // as a dialog opened by the hand-over might
      switchedOff = true;
    });
  };
  server.Enable();
  TBackgroundRequest request(server.Port(), u"MATCHFINISHED"_qs);
  ASSERT_TRUE(WaitFor([&] { return switchedOff.load() && request.Done(); }));
  EXPECT_FALSE(server.Server.Enabled());
  EXPECT_FALSE(request.Ok());  // the reply is not written once the server is off
  server.Enable();             // collects the thread left behind
  EXPECT_TRUE(server.Server.Enabled());
}

TEST(LinkHandOver, CancelWakesWaitersAndOpenReopens) {
  TLinkHandOver handOver;
  std::atomic<bool> ran{false};
  std::atomic<int> result{-1};
  // Whether Cancel comes before or after the call is posted, the waiter gets false.
  std::thread waiter([&] { result = handOver.Run([&] { ran = true; }) ? 1 : 0; });
  handOver.Cancel();
  waiter.join();
  EXPECT_EQ(result.load(), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran.load());
  EXPECT_FALSE(handOver.Run([&] { ran = true; }));  // refused on the main thread too
  handOver.Open();
  std::thread again([&] { result = handOver.Run([&] { ran = true; }) ? 1 : 0; });
  ASSERT_TRUE(WaitFor([&] { return result.load() == 1; }));
  again.join();
  EXPECT_TRUE(ran.load());
}
