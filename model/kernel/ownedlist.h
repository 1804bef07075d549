#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// An owning list of records the model derives instead of storing (statistics, winners,
// player checks): refilled by its filling routine, never saved. Items keep list order.
template <class T>
class TOwnedList {
 public:
  TOwnedList() = default;
  TOwnedList(const TOwnedList&) = delete;
  TOwnedList& operator=(const TOwnedList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  T* Items(int32_t index) const { return FItems[index].get(); }
  T* operator[](int32_t index) const { return Items(index); }
  T* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }

  // A new record with its creation values at the end.
  T* Add() {
    FItems.push_back(std::make_unique<T>());
    return FItems.back().get();
  }
  // Copies the record's values into the item at the index.
  void SetItem(int32_t index, const T& item) { *FItems[index] = item; }
  void Clear() { FItems.clear(); }
  // Frees the record; nothing for one of another list.
  void Remove(const T* item) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
      if (it->get() == item) {
        FItems.erase(it);
        return;
      }
  }
  void Exchange(int32_t a, int32_t b) { std::swap(FItems[a], FItems[b]); }

  class iterator {
   public:
    explicit iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : FIt(it) {}
    T* operator*() const { return FIt->get(); }
    iterator& operator++() {
      ++FIt;
      return *this;
    }
    bool operator!=(const iterator& other) const { return FIt != other.FIt; }
    bool operator==(const iterator& other) const { return FIt == other.FIt; }

   private:
    typename std::vector<std::unique_ptr<T>>::const_iterator FIt;
  };
  iterator begin() const { return iterator(FItems.begin()); }
  iterator end() const { return iterator(FItems.end()); }

 private:
  std::vector<std::unique_ptr<T>> FItems;
};
