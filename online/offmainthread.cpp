#include "online/offmainthread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <thread>

void RunOffMainThreadImpl(const std::function<void()>& work) {
  QCoreApplication* app = QCoreApplication::instance();
  // Without an event loop to keep alive (a worker thread, a tool) the work runs in place.
  if (!app || QThread::currentThread() != app->thread()) {
    work();
    return;
  }
  QEventLoop loop;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  // User input waits: the command that started the work is still running.
  while (!done)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
}
