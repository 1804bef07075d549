#pragma once

#include "foundation/exceptions.h"

#include <QString>
#include <memory>
#include <vector>

namespace livescore {

// The owning list under the sets, games and point scores: items are created by the list
// (each knows it), taken in order, and copied in with their own Assign. TDerived is the
// list class the items are given, TParent the object that owns the list.
template <class TDerived, class T, class TParent>
class TLiveCollection {
 public:
  explicit TLiveCollection(TParent* parent) : FParent(parent) {}
  TLiveCollection(const TLiveCollection&) = delete;
  TLiveCollection& operator=(const TLiveCollection&) = delete;

  T* Add() {
    FItems.push_back(std::make_unique<T>(static_cast<TDerived*>(this)));
    return FItems.back().get();
  }
  int Count() const { return int(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  // Raises ERangeError outside the list.
  T* Items(int index) const {
    if (index < 0 || index >= Count())
      throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
  }
  void SetItems(int index, const T& value) { Items(index)->Assign(value); }
  T* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  // -1 when the item is not in the list.
  int IndexOf(const T* item) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == item)
        return int(i);
    return -1;
  }
  // The item before the given one; none for the first or a stranger.
  T* Before(const T* item) const {
    const int index = IndexOf(item);
    return index > 0 ? FItems[size_t(index - 1)].get() : nullptr;
  }
  T* After(const T* item) const {
    const int index = IndexOf(item);
    return index >= 0 && index + 1 < Count() ? FItems[size_t(index + 1)].get() : nullptr;
  }
  void Clear() { FItems.clear(); }
  // Empties the list, then copies every item of the other list in order.
  void Assign(const TDerived& source) {
    if (&source == this)
      return;
    Clear();
    for (int i = 0; i < source.Count(); ++i)
      Add()->Assign(*source.Items(i));
  }
  TParent* Parent() const { return FParent; }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TParent* FParent;
  std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace livescore
