#include "tests/app/appfixture.h"

#include "app/session/onlineuploadqueue.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "online/jxsynctools.h"
#include "online/synctransport.h"

#include <condition_variable>
#include <mutex>

namespace {
// Keeps the work the upload thread hands to the main thread until the test runs it.
class TKeptWork final : public IMainThreadPoster {
 public:
  void Post(std::function<void()> work) override {
    std::lock_guard lock(FLock);
    FWork.push_back(std::move(work));
    FPosted.notify_all();
  }
  // Waits for the next piece of work and runs it here, on the test's (main) thread.
  bool RunNext() {
    std::function<void()> work;
    {
      std::unique_lock lock(FLock);
      if (!FPosted.wait_for(lock, std::chrono::seconds(30), [this] { return !FWork.empty(); }))
        return false;
      work = std::move(FWork.front());
      FWork.erase(FWork.begin());
    }
    work();
    return true;
  }

 private:
  std::mutex FLock;
  std::condition_variable FPosted;
  std::vector<std::function<void()>> FWork;
};

// Writes down where each request went; the platform cannot be reached.
class TRecordingTransport final : public ISyncTransport {
 public:
  TSyncReply Send(const QString& server, const QString& path, const QString&, int32_t, int32_t,
                  const QString& request) override {
    std::lock_guard lock(FLock);
    Sent << server + path;
    Requests << request;
    return {syncNoConnection, QString()};
  }
  QStringList SentTo() {
    std::lock_guard lock(FLock);
    return Sent;
  }
  QStringList Requests;

 private:
  std::mutex FLock;
  QStringList Sent;
};

// The window's session over the program's upload queue instead of the fixture's idle one.
class OnlineUploadTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Startup.reset();
    Commands.reset();
    Session = std::make_unique<TMainSession>(Tournament, DM, Config, UI, Dialogs, View, Queue, Links);
    SetSyncServer(QStringLiteral("https://sync.platform.test"));
  }
  void TearDown() override {
    AppTest::TearDown();
    SetSyncServer(QString());
    OnlineState() = {};
  }
  // A small file that was published with this link code and uploads its results.
  QString PublishedFile(const QString& linkCode) {
    const QString file = SmallFile(QStringLiteral("published.jx"));
    StoreSettings(file, [&](TSettings& s) {
      s.SetSettingString(QStringLiteral("LinkCode"), linkCode);
      s.SetSettingBool(QStringLiteral("AutoUploadResults"), true);
    });
    return file;
  }
  // A location and a court on it, both saved.
  TCourt* SaveLocationAndCourt() {
    TLocation* park = Tournament.Locations().Add();
    park->Name = QStringLiteral("Park");
    park->Save();
    TCourt* court = Tournament.Courts().Add();
    court->Name = QStringLiteral("Centre");
    court->SetLocation(park);
    court->Save();
    return court;
  }

  TKeptWork Poster;
  TRecordingTransport Transport;
  TOnlineUploadQueue Queue{Tournament, {}, &Poster, &Transport};
};
}  // namespace

TEST_F(OnlineUploadTest, SavedRecordsOfAPublishedTournamentAreQueuedUntilItCloses) {
  Session->OpenFile(PublishedFile(QStringLiteral("LINK-7")), false);
  ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_EQ(OnlineState().OnlineLinkCode, QStringLiteral("LINK-7"));
  EXPECT_TRUE(Tournament.AutoUploadResults);
  TCourt* court = SaveLocationAndCourt();
  ASSERT_GT(court->ID(), 0);
  EXPECT_EQ(Queue.Thread().QueuedCounts(), (std::vector<int32_t>{1, 1, 0, 0}));
  // A deleted court leaves the queue; the views' own deleting hook still runs after it.
  court->Delete();
  EXPECT_EQ(Queue.Thread().QueuedCounts(), (std::vector<int32_t>{1, 0, 0, 0}));
  Session->CloseTournament();
  EXPECT_EQ(Queue.Thread().QueuedCounts(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(Tournament.AutoUploadResults);
}

TEST_F(OnlineUploadTest, ATournamentWithoutLinkCodeQueuesNothing) {
  Session->OpenFile(PublishedFile(QString()), false);
  ASSERT_TRUE(Session->IsOpen());
  SaveLocationAndCourt();
  EXPECT_EQ(Queue.Thread().QueuedCounts(), (std::vector<int32_t>{0, 0, 0, 0}));
}

// The request is built from the open file's settings and goes to the platform's server.
TEST_F(OnlineUploadTest, TheQueuedRecordsGoToThePlatformInOneRequest) {
  Session->OpenFile(PublishedFile(QStringLiteral("LINK-7")), false);
  ASSERT_TRUE(Session->IsOpen());
  // Held back until both are saved, so that one pass takes both.
  Queue.Thread().BeginUpdate();
  SaveLocationAndCourt();
  Queue.Thread().EndUpdate();
  ASSERT_TRUE(Poster.RunNext());  // the request is built on this thread
  ASSERT_TRUE(Poster.RunNext());  // the outcome comes back after it was sent
  EXPECT_EQ(Transport.SentTo(), QStringList{QStringLiteral("https://sync.platform.test") + SyncPath});
  ASSERT_EQ(Transport.Requests.size(), 1);
  EXPECT_TRUE(Transport.Requests[0].contains(QStringLiteral("UPDATETOURNAMENT")));
  const QString code = DM.Settings().GetSettingString(QStringLiteral("UniCode"), QString());
  ASSERT_FALSE(code.isEmpty());
  EXPECT_TRUE(Transport.Requests[0].contains(code));
  EXPECT_TRUE(Transport.Requests[0].contains(QStringLiteral("Centre")));
  // The platform could not be reached: both stay queued for the next pass.
  EXPECT_EQ(Queue.Thread().QueuedCounts(), (std::vector<int32_t>{1, 1, 0, 0}));
}
