// The mailbox that hands closures from worker threads to one thread: they arrive there in the
// order each sender posted them, and none runs once the mailbox is gone.
#include "foundation/mailbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

namespace {

bool PumpUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(10000);
  while (!done()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST(Mailbox, ClosuresFromSeveralThreadsArriveOnTheTargetThreadInEachSendersOrder) {
  constexpr int kSenders = 4;
  constexpr int kEach = 500;
  TMailbox mailbox;
  QThread* const main = QThread::currentThread();
  std::vector<std::vector<int>> arrived(kSenders);
  int offTarget = 0;
  int total = 0;
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s)
    senders.emplace_back([&, s] {
      for (int i = 0; i < kEach; ++i)
        mailbox.Post([&, s, i] {
          if (QThread::currentThread() != main)
            ++offTarget;
          arrived[size_t(s)].push_back(i);
          ++total;
        });
    });
  // The target thread drains while the senders are still posting.
  ASSERT_TRUE(PumpUntil([&] { return total == kSenders * kEach; }));
  for (std::thread& sender : senders)
    sender.join();
  EXPECT_EQ(offTarget, 0);
  for (int s = 0; s < kSenders; ++s) {
    ASSERT_EQ(arrived[size_t(s)].size(), size_t(kEach)) << "sender " << s;
    for (int i = 0; i < kEach; ++i)
      ASSERT_EQ(arrived[size_t(s)][size_t(i)], i) << "sender " << s;
  }
}

TEST(Mailbox, AClosurePostedOnTheTargetThreadRunsLaterNotAtOnce) {
  TMailbox mailbox;
  bool ran = false;
  mailbox.Post([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(PumpUntil([&] { return ran; }));
}

// A closure that runs an event loop: what was posted before the closures it posts still comes
// first, as with Qt's own queue.
TEST(Mailbox, ANestedEventLoopKeepsTheOrder) {
  TMailbox mailbox;
  std::vector<char> order;
  mailbox.Post([&] {
    order.push_back('A');
    mailbox.Post([&] { order.push_back('C'); });
    QCoreApplication::processEvents();
    order.push_back('a');
  });
  mailbox.Post([&] { order.push_back('B'); });
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<char>{'A', 'B', 'C', 'a'}));
}

// Rows: how the mailbox goes while closures still wait in it. Nothing waiting may run later, and
// the dropped closures are destroyed, not kept.
TEST(Mailbox, NothingRunsOnceTheMailboxIsGone) {
  struct TCase {
    const char* Name;
    bool FromAWorker;      // the waiting closures were posted from another thread
    bool ByItsOwnClosure;  // one of its closures destroys it
  };
  const TCase cases[] = {
      {"destroyed with closures from the target thread waiting", false, false},
      {"destroyed with closures from a worker waiting", true, false},
      {"destroyed by the first of its closures", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto witness = std::make_shared<int>(0);
    int ran = 0;
    auto mailbox = std::make_unique<TMailbox>();
    if (c.ByItsOwnClosure)
      mailbox->Post([&] {
        ++ran;
        mailbox.reset();
      });
    const auto postThree = [&] {
      for (int i = 0; i < 3; ++i)
        mailbox->Post([&ran, witness] { ++ran; });
    };
    if (c.FromAWorker)
      std::thread(postThree).join();
    else
      postThree();
    EXPECT_EQ(witness.use_count(), 4);
    if (!c.ByItsOwnClosure)
      mailbox.reset();
    EXPECT_TRUE(PumpUntil([&] { return !mailbox; }));
    // The receiver's wake-up and its deferred deletion, if any, are delivered here.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ran, c.ByItsOwnClosure ? 1 : 0);
    EXPECT_EQ(witness.use_count(), 1);
  }
}

}  // namespace
