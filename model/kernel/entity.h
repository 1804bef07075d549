#pragma once

#include <cstdint>

class TCollectionBase;
class TTournament;

// Base of every item of an owning collection: the database id, the way back to the root,
// and the slot in the collection that keeps removal and look-up by id cheap.
class TEntity {
 public:
  virtual ~TEntity() = default;
  TEntity(const TEntity&) = delete;
  TEntity& operator=(const TEntity&) = delete;

  int32_t ID() const { return FID; }
  // The storage sets the id when it first writes the record; the collection's index follows.
  void SetID(int32_t value);

  TCollectionBase* Collection() const { return FCollection; }
  TTournament* Tournament() const;

 protected:
  TEntity(TCollectionBase* collection, int32_t initialId) : FCollection(collection), FID(initialId) {}
  // Takes the item out of its collection, which frees it: the last step of every Delete.
  void RemoveFromCollection();

 private:
  friend class TCollectionBase;
  TCollectionBase* FCollection;
  int32_t FID;
  int32_t FSlot = -1;
};
