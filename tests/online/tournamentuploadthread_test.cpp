// The upload thread against a scripted transport: what the hooks queue, when a pass sends,
// what stays queued after each kind of answer, and a stress run of saves, deletes and
// closes while replies come late or fail.
#include "online/tournamentuploadthread.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "online/jxsynctools.h"
#include "tests/online/syncfakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <chrono>
#include <deque>
#include <thread>

namespace {
// Work for the main thread, run when the test pumps it.
class TPumpedPoster final : public IMainThreadPoster {
 public:
  void Post(std::function<void()> work) override {
    std::lock_guard lock(FLock);
    FWork.push_back(std::move(work));
  }
  void RunPending() {
    for (;;) {
      std::function<void()> work;
      {
        std::lock_guard lock(FLock);
        if (FWork.empty())
          return;
        work = std::move(FWork.front());
        FWork.pop_front();
      }
      work();
    }
  }

 private:
  std::mutex FLock;
  std::deque<std::function<void()>> FWork;
};

const QString Ok = TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"));

class UploadThreadTest : public ::testing::Test {
 protected:
  UploadThreadTest() {
    T.Context().SetNotifier(&Notifier);
    T.OnSaveTournamentLog = [this](int32_t category, int32_t action, const QString& log, int32_t id) {
      Log << QStringLiteral("%1/%2/%3: %4").arg(category).arg(action).arg(id).arg(log);
    };
    T.AutoUploadResults = true;
    OnlineState().OnlineLinkCode = QStringLiteral("L-1");
    Settings.Values[QStringLiteral("AutoUploadResults")] = true;
    Thread = std::make_unique<TTournamentUploadThread>(T, Options(), &Poster, &Transport);
    Thread->SetSettings(&Settings);
    Thread->InstallHooks();
  }
  ~UploadThreadTest() override {
    Thread.reset();
    OnlineState() = TOnlineState();
    T.Context().SetNotifier(nullptr);
  }
  static TTournamentUploadThread::TOptions Options() {
    TTournamentUploadThread::TOptions options;
    options.SettleMs = 1;
    options.BackOffMs = 50;
    return options;
  }

  // Pumps the main thread's work until the condition holds; fails after a generous bound.
  bool PumpUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
      Poster.RunPending();
      if (condition())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Pumps for a while when nothing should happen.
  void PumpFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      Poster.RunPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool Drained() {
    for (int32_t count : Thread->QueuedCounts())
      if (count != 0)
        return false;
    return Thread->LastStatus == 12 || Transport.Requests().empty();
  }
  TMatch* SomeMatch() {
    if (!FDraw) {
      FDraw = B.KnockOut(B.Event("MS"), 8);
      B.AssignIDs();
    }
    for (TMatch* match : FDraw->Matches())
      if (match->IsMatch())
        return match;
    return nullptr;
  }
  static int32_t Id(const QString& request, const QString& group) {
    return request.count(QStringLiteral("<GROUP ID=\"%1\">").arg(group));
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TSyncNotifier Notifier;
  TMapSyncSettings Settings;
  TScriptedTransport Transport;
  TPumpedPoster Poster;
  QStringList Log;
  std::unique_ptr<TTournamentUploadThread> Thread;
  TDraw* FDraw = nullptr;
};
}  // namespace

TEST_F(UploadThreadTest, HooksQueueOnlyWhenPublishedWithAutoUpload) {
  TMatch* match = SomeMatch();
  struct TCase {
    const char* Name;
    bool AutoUpload;
    const char* LinkCode;
    int32_t Queued;
  } cases[] = {
      {"auto-upload off", false, "L-1", 0},
      {"no link code", true, "", 0},
      {"both", true, "L-1", 1},
  };
  Thread->BeginUpdate();
  for (const TCase& c : cases) {
    Log.clear();
    Thread->ClearCache();
    T.AutoUploadResults = c.AutoUpload;
    OnlineState().OnlineLinkCode = QString::fromUtf8(c.LinkCode);
    T.OnUploadMatch(match);
    EXPECT_EQ(Thread->QueuedCounts()[2], c.Queued) << c.Name;
    EXPECT_EQ(Log.size(), c.Queued) << c.Name;
  }
}

TEST_F(UploadThreadTest, OneQueueEntryPerObjectAndOneLogLinePerSave) {
  Thread->BeginUpdate();
  TMatch* match = SomeMatch();
  TLocation* location = B.Location();
  location->SetID(500);
  TCourt* court = B.Court(location);
  court->SetID(600);
  for (int i = 0; i < 3; ++i)
    T.OnUploadMatch(match);
  T.OnUploadLocation(location);
  T.OnUploadCourt(court);
  EXPECT_EQ(Thread->QueuedCounts(), (std::vector<int32_t>{1, 1, 1, 0}));
  const QString matchLine = QStringLiteral("6/8/%1: Upload: 1 matches").arg(match->ID());
  EXPECT_EQ(Log, (QStringList{matchLine, matchLine, matchLine, QStringLiteral("6/15/500: Upload: 1 location"),
                              QStringLiteral("6/14/600: Upload: 1 court")}));
}

TEST_F(UploadThreadTest, RoundRobinResultQueuesTheStandingsRows) {
  Thread->BeginUpdate();
  TDraw* draw = B.RoundRobin(B.Event("RR"), 4);
  B.AssignIDs();
  TMatch* match = nullptr;
  for (TMatch* each : draw->Matches())
    if (each->IsMatch() && !match)
      match = each;
  ASSERT_NE(match, nullptr);
  TMatchList rows;
  draw->GetRoundRobinEntryMatches(rows);
  ASSERT_GT(rows.Count(), 0);
  const int32_t expected = 1 + (match->ReverseMatch() ? 1 : 0) + rows.Count();
  T.OnUploadMatch(match);
  EXPECT_EQ(Thread->QueuedCounts()[2], expected);
  EXPECT_EQ(Log, QStringList{QStringLiteral("6/8/%1: Upload: %2 matches").arg(match->ID()).arg(expected)});
}

TEST_F(UploadThreadTest, ChangedDrawsCountAStatusChangeInstead) {
  Thread->BeginUpdate();
  TMatch* match = SomeMatch();
  T.SetNumDrawsChanged(1);
  T.OnUploadMatch(match);
  EXPECT_EQ(Thread->QueuedCounts()[2], 0);
  EXPECT_TRUE(Log.isEmpty());
}

TEST_F(UploadThreadTest, SuspendedWhileInUpdate) {
  TMatch* match = SomeMatch();
  Thread->BeginUpdate();
  Thread->BeginUpdate();
  T.OnUploadMatch(match);
  Thread->EndUpdate();
  EXPECT_TRUE(Thread->InUpdate());
  PumpFor(50);
  EXPECT_TRUE(Transport.Requests().empty());
  Thread->EndUpdate();
  ASSERT_TRUE(PumpUntil([&] { return Transport.Requests().size() == 1 && Drained(); }));
  EXPECT_EQ(Id(Transport.Requests()[0], QStringLiteral("Match")), 1);
  EXPECT_EQ(T.NumResultsAutoPublished(), 1);
  EXPECT_EQ(Thread->LastStatus, 12);
}

TEST_F(UploadThreadTest, ClosingDropsWhatIsQueued) {
  Thread->BeginUpdate();
  T.OnUploadMatch(SomeMatch());
  T.AutoUploadResults = false;
  Thread->ClearCache();
  Thread->EndUpdate();
  PumpFor(50);
  EXPECT_TRUE(Transport.Requests().empty());
}

TEST_F(UploadThreadTest, AnswersDecideWhatStaysQueued) {
  struct TCase {
    const char* Name;
    TSyncReply Reply;
    bool Kept;
    bool AutoUploadAfter;
  } cases[] = {
      {"sent", {0, Ok}, false, true},
      {"refused by the platform",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(4023, "x"))},
       false,
       true},
      {"no result group", {0, TScriptedTransport::Reply(QString())}, true, true},
      {"no connection", {100, QString()}, true, true},
      {"HTTP 500", {1500, QString()}, true, true},
      {"not published",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(3000, "x"))},
       false,
       false},
  };
  TMatch* match = SomeMatch();
  for (const TCase& c : cases) {
    T.AutoUploadResults = true;
    Thread->BeginUpdate();
    Thread->ClearCache();
    const size_t before = Transport.Requests().size();
    Transport.SetScript([&](const QString&) { return c.Reply; });
    T.OnUploadMatch(match);
    Thread->LastStatus = 0;
    Thread->EndUpdate();
    ASSERT_TRUE(PumpUntil([&] { return Transport.Requests().size() > before && Thread->LastStatus == 12; }))
        << c.Name;
    Thread->BeginUpdate();  // hold further passes while looking
    PumpFor(5);
    EXPECT_EQ(T.AutoUploadResults, c.AutoUploadAfter) << c.Name;
    EXPECT_EQ(Thread->QueuedCounts()[2], c.Kept ? 1 : 0) << c.Name;
    Thread->EndUpdate();
  }
  // The last case switched auto-upload off: the queues were emptied and it was said once.
  EXPECT_EQ(Notifier.Messages.count(QStringLiteral(
                "error: Auto-upload has been disabled as you first need to publish this file")),
            1);
}

TEST_F(UploadThreadTest, FailedPassesBackOffAndASuccessResets) {
  Transport.SetScript([](const QString&) { return TSyncReply{100, QString()}; });
  T.OnUploadMatch(SomeMatch());
  ASSERT_TRUE(PumpUntil([&] { return Thread->ErrorCount() > 3; }));
  Transport.SetScript([](const QString&) { return TSyncReply{0, Ok}; });
  ASSERT_TRUE(PumpUntil([&] { return Thread->ErrorCount() == 0 && Drained(); }));
  EXPECT_EQ(T.NumResultsAutoPublished(), 1);
}

TEST_F(UploadThreadTest, SaveDuringSendingIsSentAgain) {
  TMatch* match = SomeMatch();
  std::mutex gate;
  gate.lock();
  std::atomic<int> calls{0};
  Transport.SetScript([&](const QString&) {
    if (calls++ == 0) {
      std::lock_guard wait(gate);  // held until the test saves again
    }
    return TSyncReply{0, Ok};
  });
  match->Note = QStringLiteral("first");
  T.OnUploadMatch(match);
  ASSERT_TRUE(PumpUntil([&] { return calls.load() == 1; }));
  match->Note = QStringLiteral("second");
  T.OnUploadMatch(match);
  gate.unlock();
  ASSERT_TRUE(PumpUntil([&] { return Transport.Requests().size() == 2 && Drained(); }));
  EXPECT_TRUE(Transport.Requests()[1].contains(QStringLiteral(">second<")));
}

TEST_F(UploadThreadTest, ReplyAfterClosingChangesNothing) {
  TMatch* match = SomeMatch();
  std::mutex gate;
  gate.lock();
  std::atomic<int> calls{0};
  Transport.SetScript([&](const QString&) {
    if (calls++ == 0) {
      std::lock_guard wait(gate);
    }
    return TSyncReply{0, Ok};
  });
  T.OnUploadMatch(match);
  ASSERT_TRUE(PumpUntil([&] { return calls.load() == 1; }));
  // Closed and opened again while the reply is on its way; the new queue is untouched.
  Thread->BeginUpdate();
  Thread->ClearCache();
  T.OnUploadMatch(match);
  gate.unlock();
  ASSERT_TRUE(PumpUntil([&] { return Thread->LastStatus == 12; }));
  PumpFor(5);
  EXPECT_EQ(Thread->QueuedCounts()[2], 1);
  EXPECT_EQ(T.NumResultsAutoPublished(), 0);
  Thread->EndUpdate();
  ASSERT_TRUE(PumpUntil([&] { return Transport.Requests().size() == 2 && Drained(); }));
}

TEST_F(UploadThreadTest, DeletedObjectsLeaveTheQueue) {
  Thread->BeginUpdate();
  TLocation* location = B.Location();
  location->SetID(70);
  TCourt* court = B.Court(location);
  court->SetID(71);
  T.OnUploadCourt(court);
  T.OnUploadLocation(location);
  court->Delete();
  EXPECT_EQ(Thread->QueuedCounts(), (std::vector<int32_t>{1, 0, 0, 0}));
  location->Delete();
  EXPECT_EQ(Thread->QueuedCounts(), (std::vector<int32_t>{0, 0, 0, 0}));
}

// Saves, deletes and closes on the main thread while the transport answers late or fails.
// Afterwards every save made since the last close must have reached the platform in its
// latest form.
TEST_F(UploadThreadTest, StressLosesNoUpdate) {
  QRandomGenerator random(4711);
  std::mutex randomLock;
  std::atomic<bool> failing{true};
  Transport.SetScript([&](const QString&) {
    int delay, roll;
    {
      std::lock_guard lock(randomLock);
      delay = static_cast<int>(random.bounded(3));
      roll = static_cast<int>(random.bounded(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (failing && roll < 3)
      return TSyncReply{roll == 0 ? 101 : 1502, QString()};
    return TSyncReply{0, Ok};
  });
  FDraw = B.KnockOut(B.Event("MS"), 16);
  B.AssignIDs();
  std::vector<TMatch*> matches;
  for (TMatch* match : FDraw->Matches())
    matches.push_back(match);
  TLocation* location = B.Location();
  location->SetID(900);
  std::vector<TCourt*> courts;
  int32_t nextCourtId = 1000;
  QHash<int32_t, QString> latest;  // match id -> the note of its last save since the last close
  int32_t version = 0;
  for (int step = 0; step < 1500; ++step) {
    const int roll = static_cast<int>(random.bounded(100));
    if (roll < 70) {
      TMatch* match = matches[random.bounded(static_cast<int>(matches.size()))];
      match->Note = QStringLiteral("m%1-v%2").arg(match->ID()).arg(++version);
      latest[match->ID()] = match->Note;
      T.OnUploadMatch(match);
    } else if (roll < 85) {
      TCourt* court = B.Court(location);
      court->SetID(nextCourtId++);
      courts.push_back(court);
      T.OnUploadCourt(court);
    } else if (roll < 97) {
      if (!courts.empty()) {
        const int index = static_cast<int>(random.bounded(static_cast<int>(courts.size())));
        courts[index]->Delete();
        courts.erase(courts.begin() + index);
      }
    } else {
      Thread->ClearCache();
      latest.clear();
    }
    if (step % 7 == 0)
      Poster.RunPending();
    if (step % 50 == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  failing = false;
  ASSERT_TRUE(PumpUntil([&] { return Drained(); }));
  const std::vector<QString> requests = Transport.Requests();
  for (auto it = latest.begin(); it != latest.end(); ++it) {
    bool found = false;
    for (const QString& request : requests)
      found = found || request.contains(QStringLiteral(">%1<").arg(it.value()));
    EXPECT_TRUE(found) << it.value().toStdString();
  }
}

TEST_F(UploadThreadTest, QuittingWaitsForTheOneSendUnderWay) {
  std::atomic<bool> open{false};
  std::atomic<int> calls{0};
  Transport.SetScript([&](const QString&) {
    ++calls;
    while (!open)
      std::this_thread::yield();
    return TSyncReply{100, QString()};  // failed: the item stays queued
  });
  T.OnUploadMatch(SomeMatch());
  ASSERT_TRUE(PumpUntil([&] { return calls.load() == 1; }));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    open = true;
  });
  Thread.reset();  // returns once the send under way is answered, and starts no other
  release.join();
  Poster.RunPending();  // what the thread posted before quitting does nothing now
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(T.NumResultsAutoPublished(), 0);
}
