#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TCourt;

// A free period of one court inside a schedule block; never stored.
class TAvailableCourtTime : public TEntity {
 public:
  explicit TAvailableCourtTime(TCollectionBase* collection);

  void Delete() {}  // the owning block frees its periods

  // Whole minutes from start to end.
  int32_t Duration() const;
  // True when the period from start to end lies inside this one, both bounds included.
  bool IsAvailable(TDateTime start, TDateTime end) const;

  TDateTime StartTime = 0;
  TDateTime EndTime = 0;
  TCourt* Court = nullptr;
};

// Owned by a schedule block, which is no tournament: created without an owner.
class TAvailableCourtTimes : public TCollection<TAvailableCourtTime> {
 public:
  using TCollection::TCollection;
  void Sort() {}  // the collection keeps no order
};

class TAvailableCourtTimesList : public TItemList<TAvailableCourtTime> {
 public:
  // By the court's sort order, name and id (exchange sort).
  void SortCourt();
  // By start time to the millisecond, then as SortCourt.
  void SortTime();
};
