#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TCourt;
class TEventPart;
class TEventScheduleBlock;

// One mat of a block, occupied from a start to an end time by one or more event parts.
class TEventScheduleItem : public TEntity {
 public:
  explicit TEventScheduleItem(TCollectionBase* collection);

  void Save();
  // Leaves its block; its parts become unplaced (each saved).
  void Delete();

  TEventScheduleBlock* Block() const { return FBlock; }
  // Moves the item between the blocks' EventScheduleItems lists.
  void SetBlock(TEventScheduleBlock* value);
  // Kept by the parts' item setter.
  TItemList<TEventPart>& EventParts() { return FEventParts; }
  const TItemList<TEventPart>& EventParts() const { return FEventParts; }
  // Keeps the first part and runs every further one after it on the same mat, each in an item
  // of its own as long as the part's planned minutes. Nothing with fewer than two parts.
  void Split();

  TDateTime StartTime = 0;
  TCourt* Court = nullptr;  // the mat; a plain reference
  TDateTime EndTime = 0;

 private:
  TEventScheduleBlock* FBlock = nullptr;
  TItemList<TEventPart> FEventParts;
};

class TEventScheduleItems : public TCollection<TEventScheduleItem> {
 public:
  using TCollection::TCollection;
};

class TEventScheduleItemList : public TItemList<TEventScheduleItem> {
 public:
  // By start time, to the millisecond (exchange sort).
  void SortTime();
};
