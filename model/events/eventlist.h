#pragma once

#include "model/kernel/itemlist.h"

#include <cstdint>

class TEvent;

// A list of events that only points at them: a league's or a format's events, child events,
// working lists of the views.
class TEventList : public TItemList<TEvent> {
 public:
  static int32_t CompareEventOrder(const TEvent* a, const TEvent* b);
  static int32_t CompareJudoStartTime(const TEvent* a, const TEvent* b);
  static int32_t CompareNumApproved(const TEvent* a, const TEvent* b);
  static int32_t CompareNumEntries(const TEvent* a, const TEvent* b);

  // Swap with the neighbour, then every event whose sort order differs from its position
  // (from 0) takes it and is saved.
  void MoveUp(TEvent* event);
  void MoveDown(TEvent* event);

  void SortDisplayOrder();
  void SortGenderAge();
  void SortWeight();
  void SortAgeWeight();
  void SortNumEntries();  // most entries first

 private:
  void Renumber();
};
