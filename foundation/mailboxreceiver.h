#pragma once

#include "foundation/mailbox.h"

#include <QObject>
#include <memory>

// The mailbox's end on the target thread. A sender wakes it with a queued call of Drain by
// name, so the event carrying the call is made and read by Qt alone: an event made by our own
// code on the sending thread would look raced wherever the target thread reads it (in an
// application-wide event filter, say), as the race detector cannot see Qt's queue.
class TMailboxReceiver final : public QObject {
  Q_OBJECT

 public:
  explicit TMailboxReceiver(std::shared_ptr<TMailbox::TState> state);

  Q_INVOKABLE void Drain();

 private:
  std::shared_ptr<TMailbox::TState> FState;
};
