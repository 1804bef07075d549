#include "links/linkhandover.h"

#include <QCoreApplication>
#include <QMetaObject>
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
  QObject* Context = nullptr;  // lives on the main thread and outlives the hand-over
  QThread* MainThread = nullptr;
};

TLinkHandOver::TLinkHandOver(QObject* context) : FShared(std::make_shared<TShared>()) {
  FShared->Context = context ? context : QCoreApplication::instance();
  FShared->MainThread = FShared->Context ? FShared->Context->thread() : nullptr;
}

TLinkHandOver::~TLinkHandOver() {
  Cancel();
}

bool TLinkHandOver::Run(const std::function<void()>& work) {
  QObject* context = FShared->Context;
  if (!context)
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
  {
    std::lock_guard lock(FShared->Mutex);
    if (FShared->Cancelled)
      return false;
    FShared->Waiting.push_back(call);
  }
  std::shared_ptr<TShared> shared = FShared;
  QMetaObject::invokeMethod(
      context,
      [shared, call] {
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
      },
      Qt::QueuedConnection);
  std::unique_lock lock(FShared->Mutex);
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
