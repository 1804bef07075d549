#include "tests/support/serverthread.h"

#include <QThread>

#include <utility>

TServerThread::TServerThread() = default;

TServerThread::~TServerThread() {
  Wait();
}

void TServerThread::Start(std::function<void(const std::function<void()>& ready)> body) {
  FThread.reset(QThread::create([this, body = std::move(body)] {
    body([this] {
      std::lock_guard lock(FLock);
      FReady = true;
      FChanged.notify_all();
    });
    // Told under the lock: once Wait() sees FDone, the thread touches nothing of this any more.
    std::lock_guard lock(FLock);
    FReady = true;  // a body that ended before it was ready must not leave Start waiting
    FDone = true;
    FChanged.notify_all();
  }));
  FThread->start();
  std::unique_lock lock(FLock);
  FChanged.wait(lock, [this] { return FReady; });
}

void TServerThread::Wait() {
  if (!FThread)
    return;
  {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FDone; });
  }
  FThread->wait();
  FThread.reset();
}
