#pragma once

#include <functional>
#include <memory>

class QThread;
class TMailboxReceiver;

// Hands closures from any thread to one target thread, where they run later, one at a time and
// in the order they were posted. The closures travel through a std::mutex of our own, not
// through Qt's event queue, which only carries a wake-up without data: Qt synchronises its
// queue by means a race detector cannot see, ours it can.
//
// Destroying the mailbox drops every closure not yet run; none runs on freed memory. A closure
// may destroy the mailbox that runs it.
class TMailbox {
 public:
  // The closures run on the creating thread, which must run an event loop.
  TMailbox();
  // On the target thread, or on another once nothing posts any more.
  ~TMailbox();
  TMailbox(const TMailbox&) = delete;
  TMailbox& operator=(const TMailbox&) = delete;

  // From any thread; posted on the target thread, the closure still runs later, not at once.
  void Post(std::function<void()> work);
  QThread* Thread() const { return FThread; }

 private:
  struct TState;
  friend class TMailboxReceiver;

  std::shared_ptr<TState> FState;
  TMailboxReceiver* FReceiver;  // owned; lives on the target thread
  QThread* FThread;
};
