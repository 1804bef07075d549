#include "links/actionqueue.h"

#include "links/livescorexml.h"
#include "links/scopedlock.h"

TAction::TAction() = default;
TAction::~TAction() = default;

TActionQueue::TActionQueue(TDelayedActionNotifyEvent onAction)
    : OnAction(std::move(onAction)), FThread([this] { Execute(); }) {}

TActionQueue::~TActionQueue() {
  {
    std::lock_guard lock(FWakeMutex);
    FTerminated = true;
  }
  FWake.notify_all();
  FThread.join();
  // What is still queued, documents included, goes with FActions.
}

void TActionQueue::Push(const QString& action) {
  Push(action, nullptr);
}

void TActionQueue::Push(const QString& action, std::unique_ptr<TLivescoreXml> xml) {
  {
    TScopedLock<TActions> lock(FActions);
    TAction* item = FActions.Add();
    item->ID = action;
    item->Xml = std::move(xml);
  }
  std::lock_guard lock(FWakeMutex);
  FWake.notify_all();
}

std::unique_ptr<TAction> TActionQueue::TakeFirst() {
  TScopedLock<TActions> lock(FActions);
  return FActions.Count() > 0 ? FActions.Extract(0) : nullptr;
}

void TActionQueue::DropPending(const QString& action) {
  TScopedLock<TActions> lock(FActions);
  for (int i = FActions.Count() - 1; i >= 0; --i)
    if (FActions.GetAction(i)->ID == action)
      FActions.Delete(i);
}

void TActionQueue::Execute() {
  for (;;) {
    {
      std::unique_lock lock(FWakeMutex);
      FWake.wait(lock, [this] {
        if (FTerminated)
          return true;
        TScopedLock<TActions> actions(FActions);
        return FActions.Count() > 0;
      });
      if (FTerminated)
        return;
    }
    try {
      std::unique_ptr<TAction> action = TakeFirst();
      if (action) {
        bool deleteDuplicates = false;
        // The action and its document go when this scope ends, however the handler left.
        if (OnAction)
          OnAction(this, action->ID, action->Xml.get(), deleteDuplicates);
        if (deleteDuplicates)
          DropPending(action->ID);
      }
    } catch (...) {
      TScopedLock<TActions> lock(FActions);
      FActions.Clear();
    }
    std::unique_lock lock(FWakeMutex);
    if (FWake.wait_for(lock, MinInterval, [this] { return FTerminated; }))
      return;
  }
}
