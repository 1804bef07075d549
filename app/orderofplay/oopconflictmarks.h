#pragma once

#include "results/matchdialogservices.h"

class TOrderOfPlayViewSet;

// The conflict marks of an order of play, recomputed after a result changed who plays in one
// of its cells: on its table when it has one (which repaints), else on the cells themselves.
class TOrderOfPlayConflictMarks final : public IOrderOfPlayConflicts {
 public:
  explicit TOrderOfPlayConflictMarks(TOrderOfPlayViewSet* views) : FViews(views) {}
  void CheckConflicts(TOrderOfPlayItem* item) override;

 private:
  TOrderOfPlayViewSet* FViews;
};
