#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A list that only points at items owned elsewhere (named ...List after its item kind).
// Whoever frees an item first takes it off every list that holds it.
template <class T>
class TItemList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  T* Items(int32_t index) const { return FItems[index]; }
  T* operator[](int32_t index) const { return FItems[index]; }
  void SetItem(int32_t index, T* item) { FItems[index] = item; }
  T* First() const { return FItems.empty() ? nullptr : FItems.front(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back(); }

  void Add(T* item) { FItems.push_back(item); }
  void Insert(int32_t index, T* item) { FItems.insert(FItems.begin() + index, item); }
  void Delete(int32_t index) { FItems.erase(FItems.begin() + index); }
  void Exchange(int32_t a, int32_t b) { std::swap(FItems[a], FItems[b]); }
  void Clear() { FItems.clear(); }

  int32_t IndexOf(const T* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
  }
  bool Contains(const T* item) const { return IndexOf(item) >= 0; }
  // Takes off the first occurrence; false when the item is not on the list.
  bool Remove(const T* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
      return false;
    FItems.erase(it);
    return true;
  }
  // Takes off every occurrence; returns how many there were.
  int32_t RemoveAll(const T* item) {
    auto it = std::remove(FItems.begin(), FItems.end(), item);
    const auto removed = static_cast<int32_t>(FItems.end() - it);
    FItems.erase(it, FItems.end());
    return removed;
  }

  typename std::vector<T*>::const_iterator begin() const { return FItems.begin(); }
  typename std::vector<T*>::const_iterator end() const { return FItems.end(); }
  std::vector<T*>& Data() { return FItems; }
  const std::vector<T*>& Data() const { return FItems; }

 private:
  std::vector<T*> FItems;
};
