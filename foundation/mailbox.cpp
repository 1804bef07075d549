#include "foundation/mailbox.h"

#include "foundation/mailboxreceiver.h"

#include <QMetaObject>
#include <QThread>
#include <deque>
#include <mutex>

// Shared by the mailbox and its receiver, so the receiver can finish a drain after the mailbox
// was destroyed by one of the closures it ran.
struct TMailbox::TState {
  std::mutex Mutex;
  std::deque<std::function<void()>> Queue;
  TMailboxReceiver* Receiver = nullptr;  // null once closed
  bool WakePending = false;              // one wake-up on its way is enough for any number of closures
  int Draining = 0;                      // nested drains (a closure may run an event loop)

  // Under Mutex.
  void Wake() {
    if (WakePending || !Receiver)
      return;
    WakePending = true;
    QMetaObject::invokeMethod(Receiver, "Drain", Qt::QueuedConnection);
  }

  // Runs the closures that were waiting when the wake-up came, one at a time and each outside
  // the lock. They are taken from the queue one by one rather than swapped out together, so a
  // drain nested in one of them goes on with the next in order instead of overtaking it.
  static void Drain(const std::shared_ptr<TState>& state) {
    size_t budget;
    {
      std::lock_guard lock(state->Mutex);
      state->WakePending = false;
      budget = state->Queue.size();
      ++state->Draining;
    }
    struct TLeave {
      TState& State;
      ~TLeave() {
        std::lock_guard lock(State.Mutex);
        --State.Draining;
        // Closures that came in meanwhile wait for the next turn of the event loop, so a busy
        // sender cannot starve the window.
        if (!State.Queue.empty())
          State.Wake();
      }
    } leave{*state};
    for (; budget > 0; --budget) {
      std::function<void()> work;
      {
        std::lock_guard lock(state->Mutex);
        if (!state->Receiver || state->Queue.empty())
          return;
        work = std::move(state->Queue.front());
        state->Queue.pop_front();
      }
      work();
    }
  }

  // Drops what waits and what comes later; the dropped closures are destroyed by the caller,
  // outside the lock, as their captures may post again.
  std::deque<std::function<void()>> Close() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(Mutex);
    Receiver = nullptr;
    dropped.swap(Queue);
    return dropped;
  }
};

TMailboxReceiver::TMailboxReceiver(std::shared_ptr<TMailbox::TState> state) : FState(std::move(state)) {}

void TMailboxReceiver::Drain() {
  // A local owner: the closures may destroy the mailbox, and with it this receiver later on.
  const std::shared_ptr<TMailbox::TState> state = FState;
  TMailbox::TState::Drain(state);
}

TMailbox::TMailbox() : FState(std::make_shared<TState>()) {
  FReceiver = new TMailboxReceiver(FState);
  FThread = FReceiver->thread();
  FState->Receiver = FReceiver;
}

TMailbox::~TMailbox() {
  FState->Close();  // the dropped closures die here, outside the lock
  bool draining;
  {
    std::lock_guard lock(FState->Mutex);
    draining = FState->Draining > 0;
  }
  // Inside one of its own closures, or on another thread, the receiver goes once its event loop
  // is back; a wake-up still queued for it is discarded with it.
  if (draining || QThread::currentThread() != FThread)
    FReceiver->deleteLater();
  else
    delete FReceiver;
}

void TMailbox::Post(std::function<void()> work) {
  std::lock_guard lock(FState->Mutex);
  if (!FState->Receiver)
    return;
  FState->Queue.push_back(std::move(work));
  FState->Wake();
}
