#pragma once

#include "links/threadsafecollection.h"

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TActionQueue;
class TLivescoreXml;

// One queued request: its action name and the received document, which the action owns.
class TAction : public TStreamableCollectionItem {
 public:
  TAction();
  ~TAction() override;

  QString ID;
  std::unique_ptr<TLivescoreXml> Xml;
};

// The queue's actions, oldest first.
class TActions : public TThreadSafeCollectionOf<TAction> {
 public:
  TAction* GetAction(int index) const { return GetItem(index); }
};

// Called on the queue's thread with each action in turn. Setting deleteDuplicateActions drops
// the actions of the same name still waiting in the queue.
using TDelayedActionNotifyEvent = std::function<void(TActionQueue* sender, const QString& action,
                                                     TLivescoreXml* xml, bool& deleteDuplicateActions)>;

// A thread that hands queued requests to OnAction one at a time, in the order they were
// pushed, with at least MinInterval between two hand-overs. It sleeps while the queue is empty.
// Each action's document is freed after its handler returns, also when the handler raises;
// an error in a pass discards every pending action and the thread carries on. Destroying the
// queue stops the thread (after the handler running now) and frees what is still pending.
class TActionQueue {
 public:
  static constexpr std::chrono::milliseconds MinInterval{8};

  // The handler's closure carries the object that owns the queue.
  explicit TActionQueue(TDelayedActionNotifyEvent onAction = nullptr);
  ~TActionQueue();
  TActionQueue(const TActionQueue&) = delete;
  TActionQueue& operator=(const TActionQueue&) = delete;

  // Set before the first Push; the thread reads it without a lock.
  TDelayedActionNotifyEvent OnAction;
  TActions& Actions() { return FActions; }

  void Push(const QString& action);
  void Push(const QString& action, std::unique_ptr<TLivescoreXml> xml);  // the queue takes the document

 private:
  void Execute();
  std::unique_ptr<TAction> TakeFirst();
  void DropPending(const QString& action);

  TActions FActions;
  std::mutex FWakeMutex;
  std::condition_variable FWake;
  bool FTerminated = false;
  std::thread FThread;
};
