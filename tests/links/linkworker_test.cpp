// The worker the links send from: jobs in call order off the main thread, replies on it, and
// nothing left to run once the worker is gone.
#include "links/linkworker.h"
#include "tests/links/linktesthelpers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

TEST(LinkWorker, JobsRunInOrderOffTheMainThreadAndReplyOnIt) {
  TLinkWorker worker;
  const QThread* main = QThread::currentThread();
  QList<int> replies;
  std::atomic<bool> offMain{true};
  for (int i = 0; i < 20; ++i)
    worker.Post<int>(
        [i, main, &offMain] {
          offMain = offMain && QThread::currentThread() != main;
          return i;
        },
        [&replies, main](int value) {
          EXPECT_EQ(QThread::currentThread(), main);
          replies << value;
        });
  ASSERT_TRUE(WaitFor([&] { return worker.Idle(); }));
  QList<int> expected;
  for (int i = 0; i < 20; ++i)
    expected << i;
  EXPECT_EQ(replies, expected);
  EXPECT_TRUE(offMain);
}

TEST(LinkWorker, DroppedJobsNeverRunAndNoReplyOutlivesTheWorker) {
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false, release = false;
  int ranAfter = 0, replied = 0;
  {
    TLinkWorker worker;
    worker.Post<int>(
        [&] {
          std::unique_lock lock(mutex);
          started = true;
          changed.notify_all();
          changed.wait(lock, [&] { return release; });
          return 1;
        },
        [&](int) { ++replied; });
    worker.Post([&] { ++ranAfter; });
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return started; });
    }
    worker.DropPending();
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    changed.notify_all();
  }  // joins the job; its reply, posted or not, is dropped
  QCoreApplication::processEvents();
  EXPECT_EQ(ranAfter, 0);
  EXPECT_EQ(replied, 0);
}

}  // namespace
