#pragma once

#include "foundation/exceptions.h"
#include "links/linkerror.h"

#include <memory>
#include <mutex>
#include <unordered_map>

// A dictionary behind one re-entrant lock, shared by server threads and the main thread. Every
// operation takes the lock, the reads too, so no read sees the dictionary in the middle of a
// change. A caller that walks the pairs holds the lock for the walk: LockPointer and
// UnlockPointer, or the scoped Locked().
template <class TKey, class TValue>
class TThreadDict {
 public:
  using TMap = std::unordered_map<TKey, TValue>;

  TThreadDict() = default;
  TThreadDict(const TThreadDict&) = delete;
  TThreadDict& operator=(const TThreadDict&) = delete;

  // Raises "Duplicates not allowed" for a key that is there already.
  void Add(const TKey& key, const TValue& value) {
    std::lock_guard lock(FLock);
    if (!FMap.emplace(key, value).second)
      throw ELinkError(LoadStr(str::links::DuplicateKey));
  }
  void Remove(const TKey& key) {
    std::lock_guard lock(FLock);
    FMap.erase(key);
  }
  void Clear() {
    std::lock_guard lock(FLock);
    FMap.clear();
  }
  // Raises "Item not found" for a missing key.
  void SetValue(const TKey& key, const TValue& value) {
    std::lock_guard lock(FLock);
    auto it = FMap.find(key);
    if (it == FMap.end())
      throw ELinkError(LoadStr(str::links::KeyNotFound));
    it->second = value;
  }
  void AddOrSetValue(const TKey& key, const TValue& value) {
    std::lock_guard lock(FLock);
    FMap[key] = value;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    std::lock_guard lock(FLock);
    auto it = FMap.find(key);
    if (it == FMap.end())
      return false;
    value = it->second;
    return true;
  }
  bool ContainsKey(const TKey& key) const {
    std::lock_guard lock(FLock);
    return FMap.count(key) > 0;
  }
  bool ContainsValue(const TValue& value) const {
    std::lock_guard lock(FLock);
    for (const auto& pair : FMap)
      if (pair.second == value)
        return true;
    return false;
  }
  int Count() const {
    std::lock_guard lock(FLock);
    return int(FMap.size());
  }
  // A copy of every pair, owned by the caller.
  std::unique_ptr<TMap> ItemsCopy() const {
    std::lock_guard lock(FLock);
    return std::make_unique<TMap>(FMap);
  }

  // Enters the lock and leaves it entered: the dictionary itself, for a walk that ends with
  // UnlockPointer on the same thread.
  TMap* LockPointer() {
    FLock.lock();
    return &FMap;
  }
  void UnlockPointer() { FLock.unlock(); }

  // LockPointer for a scope.
  class TLocked {
   public:
    explicit TLocked(TThreadDict& dict) : FDict(dict), FMap(dict.LockPointer()) {}
    ~TLocked() { FDict.UnlockPointer(); }
    TLocked(const TLocked&) = delete;
    TLocked& operator=(const TLocked&) = delete;
    TMap& operator*() const { return *FMap; }
    TMap* operator->() const { return FMap; }

   private:
    TThreadDict& FDict;
    TMap* FMap;
  };
  TLocked Locked() { return TLocked(*this); }

 private:
  mutable std::recursive_mutex FLock;
  TMap FMap;
};
