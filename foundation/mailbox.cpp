#include "foundation/mailbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <deque>
#include <mutex>

namespace {
QEvent::Type MailboxWakeEvent() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}
}  // namespace

// Shared by the mailbox and its receiver, so the receiver can finish a drain after the mailbox
// was destroyed by one of the closures it ran.
struct TMailbox::TState {
  std::mutex Mutex;
  std::deque<std::function<void()>> Queue;
  QObject* Receiver = nullptr;  // null once closed
  bool WakePending = false;     // one wake-up on its way is enough for any number of closures
  int Draining = 0;             // nested drains (a closure may run an event loop)

  // Under Mutex.
  void Wake() {
    if (WakePending || !Receiver)
      return;
    WakePending = true;
    QCoreApplication::postEvent(Receiver, new QEvent(MailboxWakeEvent()));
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

class TMailbox::TReceiver final : public QObject {
 public:
  explicit TReceiver(std::shared_ptr<TState> state) : FState(std::move(state)) {}

  bool event(QEvent* event) override {
    // A local owner: the closures may destroy the mailbox, and with it this receiver later on.
    const std::shared_ptr<TState> state = FState;
    bool wake;
    {
      // A wake-up is made under the lock on the sending thread and reaches here through Qt's
      // queue alone: taking the lock first is what shows it handed over.
      std::lock_guard lock(state->Mutex);
      wake = event->type() == MailboxWakeEvent();
    }
    if (!wake)
      return QObject::event(event);
    TState::Drain(state);
    return true;
  }

 private:
  std::shared_ptr<TState> FState;
};

TMailbox::TMailbox(QObject* context) : FState(std::make_shared<TState>()) {
  FReceiver = new TReceiver(FState);
  if (context && context->thread() != FReceiver->thread())
    FReceiver->moveToThread(context->thread());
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
