#pragma once

#include "model/kernel/entity.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

// The owning side of every entity kind. Items keep collection order; a removed item leaves
// a hole that is closed the next time the items are read by position, so removing one item
// costs O(1) and a bulk delete stays linear. Look-up by id uses a hash index for ids above 0;
// ids of 0 and below (unsaved items) keep the linear first-hit semantics.
class TCollectionBase {
 public:
  explicit TCollectionBase(TTournament* owner) : FOwner(owner) {}
  virtual ~TCollectionBase();
  TCollectionBase(const TCollectionBase&) = delete;
  TCollectionBase& operator=(const TCollectionBase&) = delete;

  TTournament* Owner() const { return FOwner; }
  int32_t Count() const { return FCount; }
  bool IsEmpty() const { return FCount == 0; }
  int32_t IndexOf(const TEntity* item) const;  // -1 when not an item of this collection

  // Frees every item without firing any hook.
  void Clear();
  // Takes the item out and frees it; nothing for an item of another collection.
  void Remove(TEntity* item);
  // Swaps the positions of two items (the sorts of the collections use it).
  void Exchange(int32_t index1, int32_t index2);

 protected:
  TEntity* Append(std::unique_ptr<TEntity> item);
  TEntity* At(int32_t index) const;
  TEntity* FindByID(int32_t id) const;
  const std::vector<std::unique_ptr<TEntity>>& Slots() const;

 private:
  friend class TEntity;
  void IdChanged(TEntity* item, int32_t oldId);
  void IndexID(TEntity* item);
  void UnindexID(TEntity* item, int32_t id);
  void Compact() const;

  TTournament* FOwner;
  mutable std::vector<std::unique_ptr<TEntity>> FItems;  // null slots: removed, not yet closed
  mutable int32_t FFirstHole = INT32_MAX;
  int32_t FCount = 0;
  std::unordered_map<int32_t, TEntity*> FByID;
  bool FDuplicateIDs = false;  // then the index may not hold the first hit: search linearly
};

template <class T>
class TCollection : public TCollectionBase {
 public:
  using TCollectionBase::TCollectionBase;

  // Creates an item with its creation values and appends it.
  T* Add() { return static_cast<T*>(Append(std::unique_ptr<TEntity>(new T(this)))); }
  T* Items(int32_t index) const { return static_cast<T*>(At(index)); }
  T* operator[](int32_t index) const { return Items(index); }
  // None for 0; otherwise the first item with that id, unsaved ones (below 0) included.
  T* ItemByID(int32_t id) const { return static_cast<T*>(FindByID(id)); }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;
    explicit iterator(typename std::vector<std::unique_ptr<TEntity>>::const_iterator it) : FIt(it) {}
    T* operator*() const { return static_cast<T*>(FIt->get()); }
    iterator& operator++() {
      ++FIt;
      return *this;
    }
    bool operator==(const iterator& other) const { return FIt == other.FIt; }
    bool operator!=(const iterator& other) const { return FIt != other.FIt; }

   private:
    typename std::vector<std::unique_ptr<TEntity>>::const_iterator FIt;
  };
  // Iterating while deleting items is not supported: delete from a copy.
  iterator begin() const { return iterator(Slots().begin()); }
  iterator end() const { return iterator(Slots().end()); }
};
