#pragma once

// Holds an object's own Lock for a scope: for the locked items, collections and dictionaries
// of the live links, whose Lock/Unlock pairs must survive an exception in between.
template <class T>
class TScopedLock {
 public:
  explicit TScopedLock(T& object) : FObject(object) { FObject.Lock(); }
  ~TScopedLock() { FObject.Unlock(); }
  TScopedLock(const TScopedLock&) = delete;
  TScopedLock& operator=(const TScopedLock&) = delete;

 private:
  T& FObject;
};
