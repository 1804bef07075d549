#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// The thread of a loopback test server: a QThread, as the sockets' blocking calls need its
// event dispatcher, whose readiness and end are told through a std::mutex. QThread::wait
// synchronises inside Qt, which is built without instrumentation, so ThreadSanitizer would
// take everything the server wrote as raced by the destructor that follows it.
class TServerThread {
 public:
  TServerThread();
  ~TServerThread();  // waits for the body's end
  TServerThread(const TServerThread&) = delete;
  TServerThread& operator=(const TServerThread&) = delete;

  // Runs body on the thread and returns once it called its ready().
  void Start(std::function<void(const std::function<void()>& ready)> body);
  // Waits until the body has returned (its caller told it to end) and the thread is gone.
  void Wait();

 private:
  std::unique_ptr<QThread> FThread;
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FReady = false;
  bool FDone = false;
};
