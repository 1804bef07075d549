#pragma once

#include "model/kernel/itemlist.h"

#include <QString>

class TDraw;

// A list of draws that only points at them: an event's or a stage's draws, working lists.
class TDrawList : public TItemList<TDraw> {
 public:
  TDraw* ItemByName(const QString& name) const;  // ignoring case

  // Event id, stage display order, position, name.
  void Sort();
  void SortFinalPositions();
  // Size ascending (descending), then event id and name.
  void SortSize();
  void SortSizeDesc();
  // Event id; a draw that feeds the other by a link first; stage display order; name.
  void SortPlayOrder();
};
