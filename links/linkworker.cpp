#include "links/linkworker.h"

#include "foundation/mailbox.h"

#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Shared with the posted replies, so a reply that reaches the main thread after the worker is
// gone finds it closed instead of freed memory.
struct TLinkWorker::TShared {
  std::mutex Mutex;
  std::condition_variable Wake;
  std::deque<std::function<void()>> Jobs;
  bool Running = false;
  bool Closed = false;
  int RepliesOutstanding = 0;
  std::unique_ptr<TMailbox> Replies;  // to the main thread; none without an application
  std::thread Thread;

  void Execute() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(Mutex);
        Wake.wait(lock, [this] { return Closed || !Jobs.empty(); });
        if (Closed)
          return;
        job = std::move(Jobs.front());
        Jobs.pop_front();
        Running = true;
      }
      try {
        job();
      } catch (...) {
        // A job reports its own failures through its reply; nothing may end the thread.
      }
      std::lock_guard lock(Mutex);
      Running = false;
    }
  }
};

TLinkWorker::TLinkWorker() : FShared(std::make_shared<TShared>()) {
  // Made on the main thread, the mailbox delivers there.
  if (QCoreApplication::instance())
    FShared->Replies = std::make_unique<TMailbox>();
  TShared* shared = FShared.get();
  FShared->Thread = std::thread([shared] { shared->Execute(); });
}

TLinkWorker::~TLinkWorker() {
  {
    std::lock_guard lock(FShared->Mutex);
    FShared->Closed = true;
    FShared->Jobs.clear();
  }
  FShared->Wake.notify_all();
  FShared->Thread.join();
  // The replies still waiting hold the shared state: dropping them ends the cycle.
  FShared->Replies.reset();
}

void TLinkWorker::Post(std::function<void()> work) {
  {
    std::lock_guard lock(FShared->Mutex);
    if (FShared->Closed)
      return;
    FShared->Jobs.push_back(std::move(work));
  }
  FShared->Wake.notify_all();
}

void TLinkWorker::Reply(std::function<void()> reply) {
  std::shared_ptr<TShared> shared = FShared;
  {
    std::lock_guard lock(shared->Mutex);
    if (shared->Closed || !shared->Replies)
      return;
    ++shared->RepliesOutstanding;
  }
  // The mailbox lives until the thread that posts here has been joined.
  shared->Replies->Post([shared, reply = std::move(reply)] {
    {
      std::lock_guard lock(shared->Mutex);
      --shared->RepliesOutstanding;
      if (shared->Closed)
        return;
    }
    reply();
  });
}

bool TLinkWorker::Idle() const {
  std::lock_guard lock(FShared->Mutex);
  return FShared->Jobs.empty() && !FShared->Running && FShared->RepliesOutstanding == 0;
}

void TLinkWorker::DropPending() {
  std::lock_guard lock(FShared->Mutex);
  FShared->Jobs.clear();
}
