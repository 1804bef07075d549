#pragma once

#include <mutex>

// Base of the live-score model's items that a server thread fills while the main thread reads
// them: one lock per item, re-entrant for the thread that holds it. Use TScopedLock to hold it.
class TThreadSafeCollectionItem {
 public:
  TThreadSafeCollectionItem() = default;
  virtual ~TThreadSafeCollectionItem() = default;
  TThreadSafeCollectionItem(const TThreadSafeCollectionItem&) = delete;
  TThreadSafeCollectionItem& operator=(const TThreadSafeCollectionItem&) = delete;

  void Lock() const { FLock.lock(); }
  void Unlock() const { FLock.unlock(); }

 private:
  mutable std::recursive_mutex FLock;
};
