#include "links/linkhandover.h"

#include "foundation/mailbox.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>

namespace {
enum class TCallState { Queued, Running, Done, Cancelled };

struct TCall {
  std::function<void()> Work;
  TCallState State = TCallState::Queued;
  std::exception_ptr Error;
};
}  // namespace

// Outlives the hand-over object in the posted calls, so a call that reaches the main thread
// after the link is gone finds it cancelled instead of freed memory.
struct TLinkHandOver::TShared {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Cancelled = false;
  int Running = 0;
  std::list<std::shared_ptr<TCall>> Waiting;
  QThread* MainThread = nullptr;     // none without an application
  std::unique_ptr<TMailbox> ToMain;  // to MainThread; taken away by the destructor
};

TLinkHandOver::TLinkHandOver() : FShared(std::make_shared<TShared>()) {
  // Made on the main thread, the mailbox delivers there.
  if (QCoreApplication::instance()) {
    FShared->ToMain = std::make_unique<TMailbox>();
    FShared->MainThread = FShared->ToMain->Thread();
  }
}

TLinkHandOver::~TLinkHandOver() {
  Cancel();
  // The calls still posted hold the shared state: dropping them ends the cycle.
  std::unique_ptr<TMailbox> mailbox;
  {
    std::lock_guard lock(FShared->Mutex);
    mailbox = std::move(FShared->ToMain);
  }
}

bool TLinkHandOver::Run(const std::function<void()>& work) {
  if (!FShared->MainThread)
    return false;
  if (QThread::currentThread() == FShared->MainThread) {
    {
      std::lock_guard lock(FShared->Mutex);
      if (FShared->Cancelled)
        return false;
    }
    work();
    return true;
  }
  auto call = std::make_shared<TCall>();
  call->Work = work;
  std::unique_lock lock(FShared->Mutex);
  if (FShared->Cancelled || !FShared->ToMain)
    return false;
  FShared->Waiting.push_back(call);
  // Posted under the lock, so the destructor cannot take the mailbox away meanwhile.
  std::shared_ptr<TShared> shared = FShared;
  FShared->ToMain->Post([shared, call] {
    {
      std::lock_guard lock(shared->Mutex);
      if (call->State != TCallState::Queued)
        return;
      call->State = TCallState::Running;
      ++shared->Running;
    }
    try {
      call->Work();
    } catch (...) {
      call->Error = std::current_exception();
    }
    std::lock_guard lock(shared->Mutex);
    call->State = TCallState::Done;
    --shared->Running;
    shared->Changed.notify_all();
  });
  FShared->Changed.wait(
      lock, [&] { return call->State == TCallState::Done || call->State == TCallState::Cancelled; });
  FShared->Waiting.remove(call);
  if (call->State == TCallState::Cancelled)
    return false;
  if (call->Error)
    std::rethrow_exception(call->Error);
  return true;
}

void TLinkHandOver::Cancel() {
  std::lock_guard lock(FShared->Mutex);
  FShared->Cancelled = true;
  for (const auto& call : FShared->Waiting)
    if (call->State == TCallState::Queued)
      call->State = TCallState::Cancelled;
  FShared->Changed.notify_all();
}

void TLinkHandOver::Open() {
  std::lock_guard lock(FShared->Mutex);
  FShared->Cancelled = false;
}

bool TLinkHandOver::IsCancelled() const {
  std::lock_guard lock(FShared->Mutex);
  return FShared->Cancelled;
}

int TLinkHandOver::RunningCount() const {
  std::lock_guard lock(FShared->Mutex);
  return FShared->Running;
}
