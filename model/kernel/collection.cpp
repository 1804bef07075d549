#include "model/kernel/collection.h"

#include "model/kernel/tournament.h"

TTournament* TEntity::Tournament() const {
  return FCollection ? FCollection->Owner() : nullptr;
}

void TEntity::SetID(int32_t value) {
  if (value == FID)
    return;
  const int32_t old = FID;
  FID = value;
  if (FCollection && FSlot >= 0)
    FCollection->IdChanged(this, old);
}

void TEntity::RemoveFromCollection() {
  if (FCollection)
    FCollection->Remove(this);
}

TCollectionBase::~TCollectionBase() {
  Clear();
}

int32_t TCollectionBase::IndexOf(const TEntity* item) const {
  if (!item || item->FCollection != this || item->FSlot < 0)
    return -1;
  Compact();
  return item->FSlot;
}

void TCollectionBase::Clear() {
  // Detach first so that nothing reaches a half-emptied collection while items are freed.
  std::vector<std::unique_ptr<TEntity>> items;
  items.swap(FItems);
  FByID.clear();
  FDuplicateIDs = false;
  FCount = 0;
  FFirstHole = INT32_MAX;
  for (auto& item : items)
    if (item)
      item->FSlot = -1;
  items.clear();
}

void TCollectionBase::Remove(TEntity* item) {
  if (!item || item->FCollection != this || item->FSlot < 0)
    return;
  const int32_t slot = item->FSlot;
  std::unique_ptr<TEntity> owned = std::move(FItems[slot]);
  item->FSlot = -1;
  if (slot == static_cast<int32_t>(FItems.size()) - 1)
    FItems.pop_back();
  else if (slot < FFirstHole)
    FFirstHole = slot;
  --FCount;
  UnindexID(item, item->ID());
  // `owned` frees the item here, after the collection is consistent again.
}

void TCollectionBase::Exchange(int32_t index1, int32_t index2) {
  if (index1 < 0 || index2 < 0 || index1 >= FCount || index2 >= FCount || index1 == index2)
    return;
  Compact();
  std::swap(FItems[index1], FItems[index2]);
  FItems[index1]->FSlot = index1;
  FItems[index2]->FSlot = index2;
}

TEntity* TCollectionBase::Append(std::unique_ptr<TEntity> item) {
  TEntity* raw = item.get();
  raw->FSlot = static_cast<int32_t>(FItems.size());
  FItems.push_back(std::move(item));
  ++FCount;
  IndexID(raw);
  return raw;
}

TEntity* TCollectionBase::At(int32_t index) const {
  if (index < 0 || index >= FCount)
    return nullptr;
  if (index >= FFirstHole)
    Compact();
  return FItems[index].get();
}

const std::vector<std::unique_ptr<TEntity>>& TCollectionBase::Slots() const {
  Compact();
  return FItems;
}

TEntity* TCollectionBase::FindByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  if (id > 0 && !FDuplicateIDs) {
    auto it = FByID.find(id);
    return it == FByID.end() ? nullptr : it->second;
  }
  Compact();
  for (const auto& item : FItems)
    if (item->ID() == id)
      return item.get();
  return nullptr;
}

void TCollectionBase::IdChanged(TEntity* item, int32_t oldId) {
  UnindexID(item, oldId);
  IndexID(item);
}

void TCollectionBase::IndexID(TEntity* item) {
  if (item->ID() <= 0)
    return;
  auto [it, inserted] = FByID.try_emplace(item->ID(), item);
  if (!inserted && it->second != item)
    FDuplicateIDs = true;
}

void TCollectionBase::UnindexID(TEntity* item, int32_t id) {
  if (id <= 0)
    return;
  auto it = FByID.find(id);
  if (it == FByID.end() || it->second != item)
    return;
  FByID.erase(it);
  if (FDuplicateIDs) {
    // Another item may carry the same id: index the first of them.
    Compact();
    for (const auto& other : FItems)
      if (other->ID() == id) {
        FByID.emplace(id, other.get());
        break;
      }
  }
}

void TCollectionBase::Compact() const {
  if (FFirstHole == INT32_MAX)
    return;
  auto out = FItems.begin() + FFirstHole;
  for (auto in = out; in != FItems.end(); ++in)
    if (*in) {
      (*in)->FSlot = static_cast<int32_t>(out - FItems.begin());
      if (out != in)
        *out = std::move(*in);
      ++out;
    }
  FItems.erase(out, FItems.end());
  FFirstHole = INT32_MAX;
}
