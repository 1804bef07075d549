#pragma once

#include "foundation/exceptions.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// An owning list of the cells, rows and items of the cell controls. Each item learns its
// index and its list when added, so a cell knows its column and row without a search.
// Indexes outside the list raise ERangeError, as the platform's collections do.
template <class T, class TOwner>
class TCellCollection {
 public:
  explicit TCellCollection(TOwner* owner) : FOwner(owner) {}
  TCellCollection(const TCellCollection&) = delete;
  TCellCollection& operator=(const TCellCollection&) = delete;

  TOwner* Owner() const { return FOwner; }
  int32_t Count() const { return int32_t(FItems.size()); }

  T* Add() {
    FItems.push_back(std::make_unique<T>(this));
    T* item = FItems.back().get();
    item->FIndex = Count() - 1;
    return item;
  }
  // A new item at `index` (0 to Count); the items from there on move one place up.
  T* Insert(int32_t index) {
    if (index < 0 || index > Count())
      throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FItems.insert(FItems.begin() + index, std::make_unique<T>(this));
    for (int32_t i = index; i < Count(); ++i)
      FItems[size_t(i)]->FIndex = i;
    return FItems[size_t(index)].get();
  }
  T* Items(int32_t index) const {
    if (index < 0 || index >= Count())
      throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
  }
  T* operator[](int32_t index) const { return Items(index); }
  // Unchecked, for loops that already know the index is inside.
  T* At(int32_t index) const { return FItems[size_t(index)].get(); }

  void Delete(int32_t index) {
    Items(index);
    FItems.erase(FItems.begin() + index);
    for (int32_t i = index; i < Count(); ++i)
      FItems[size_t(i)]->FIndex = i;
  }
  void Clear() { FItems.clear(); }
  void Reserve(int32_t count) { FItems.reserve(size_t(count)); }

 private:
  TOwner* FOwner;
  std::vector<std::unique_ptr<T>> FItems;
};

// The part every item of such a list has: its list and its place in it.
template <class TCollectionType>
class TCellCollectionItem {
 public:
  explicit TCellCollectionItem(TCollectionType* collection) : FCollection(collection) {}
  TCellCollectionItem(const TCellCollectionItem&) = delete;
  TCellCollectionItem& operator=(const TCellCollectionItem&) = delete;

  TCollectionType* Collection() const { return FCollection; }
  int32_t Index() const { return FIndex; }

 private:
  template <class, class>
  friend class TCellCollection;
  TCollectionType* FCollection;
  int32_t FIndex = 0;
};
