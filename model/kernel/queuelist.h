#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

// The kind-independent face of a save list.
class TQueueListBase {
 public:
  virtual ~TQueueListBase() = default;
  virtual int32_t Count() const = 0;
};

// A save list of the bulk-save queue: keeps the order of queuing, may hold an item more
// than once (the classification batch does), and answers "is it queued?" and takes an item
// out in O(1), so 20,000 saves and 10,000 deletes in one bulk change stay linear.
// Removed positions are closed lazily, on the next read by position.
template <class T>
class TQueueList final : public TQueueListBase {
 public:
  int32_t Count() const override { return FCount; }
  bool IsEmpty() const { return FCount == 0; }
  bool Contains(const T* item) const { return FPositions.count(item) != 0; }

  void Add(T* item) {
    FPositions[item].push_back(static_cast<int32_t>(FItems.size()));
    FItems.push_back(item);
    ++FCount;
  }
  // Queues the item unless it is queued already; true when it was added.
  bool AddOnce(T* item) {
    if (Contains(item))
      return false;
    Add(item);
    return true;
  }
  // Takes every occurrence out; returns how many there were.
  int32_t Remove(const T* item) {
    auto it = FPositions.find(item);
    if (it == FPositions.end())
      return 0;
    const auto removed = static_cast<int32_t>(it->second.size());
    for (int32_t position : it->second)
      FItems[position] = nullptr;
    FHoles += removed;
    FCount -= removed;
    FPositions.erase(it);
    return removed;
  }
  void Clear() {
    FItems.clear();
    FPositions.clear();
    FCount = 0;
    FHoles = 0;
  }

  T* Items(int32_t index) const {
    Compact();
    return FItems[index];
  }
  const std::vector<T*>& Data() const {
    Compact();
    return FItems;
  }
  typename std::vector<T*>::const_iterator begin() const { return Data().begin(); }
  typename std::vector<T*>::const_iterator end() const { return Data().end(); }

 private:
  void Compact() const {
    if (FHoles == 0)
      return;
    std::vector<T*> items;
    items.reserve(FCount);
    FPositions.clear();
    for (T* item : FItems)
      if (item) {
        FPositions[item].push_back(static_cast<int32_t>(items.size()));
        items.push_back(item);
      }
    FItems.swap(items);
    FHoles = 0;
  }

  mutable std::vector<T*> FItems;  // null: taken out, not yet closed
  mutable std::unordered_map<const T*, std::vector<int32_t>> FPositions;
  int32_t FCount = 0;
  mutable int32_t FHoles = 0;
};

// A delete list of the bulk-save queue: record ids in queuing order, each at most once.
class TIdList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  int32_t Items(int32_t index) const { return FItems[index]; }
  bool Contains(int32_t id) const { return FIndex.count(id) != 0; }
  bool AddOnce(int32_t id) {
    if (!FIndex.emplace(id, Count()).second)
      return false;
    FItems.push_back(id);
    return true;
  }
  void Clear() {
    FItems.clear();
    FIndex.clear();
  }
  const std::vector<int32_t>& Data() const { return FItems; }
  std::vector<int32_t>::const_iterator begin() const { return FItems.begin(); }
  std::vector<int32_t>::const_iterator end() const { return FItems.end(); }

 private:
  std::vector<int32_t> FItems;
  std::unordered_map<int32_t, int32_t> FIndex;
};
