#pragma once

#include "model/kernel/itemlist.h"

#include <QMutex>
#include <cstdint>

class TSubMatch;

// A list of rubbers that only points at them: a tie's, a court's, an official's, a player's,
// or the upload queue's. It carries its own lock for the queue the upload thread reads;
// nothing in the model takes it. The four orders are exchange sorts (ties reach the result).
class TSubMatchList : public TItemList<TSubMatch> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  TSubMatch* GetSubMatch(int32_t index) const { return Items(index); }
  void SetSubMatch(int32_t index, TSubMatch* item) { SetItem(index, item); }
  // None for match type 0; else the first rubber of that type and number.
  TSubMatch* ItemByMatchType(int32_t matchType, int32_t matchTypeNo) const;

  // The ties' play times (end of day for a date alone), the tie, the raw match type.
  void Sort();
  // The ties' days, then the rubbers' courts (sort order, name), then the ties' times of day.
  void SortDateCourtTime();
  // The tie, play order, type rank, number within the type.
  void SortPlayOrder();
  // The ties' play times, the tie, type rank, number within the type, play order.
  void SortMatchTypeOrder();

 private:
  QMutex FLock;
};
