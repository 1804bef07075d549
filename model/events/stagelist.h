#pragma once

#include "model/kernel/itemlist.h"

#include <cstdint>

class TStage;

// A list of stages that only points at them: an event's stages, a scoring format's stages,
// the bulk-save queue's working lists.
class TStageList : public TItemList<TStage> {
 public:
  TStage* ItemByID(int32_t id) const;  // none for 0
  TStage* ItemByStageType(int32_t stageType) const;
  // The first stage in list order that can have draws and is no consolation (5, 6) or
  // type 9 stage; with the flag, only one that has a draw.
  TStage* LastStage(bool ignoreStagesWithoutDraws) const;
  // One above the highest display order of the ordinary stages, at least 1.
  int32_t NewStageOrder() const;

  // By the event's sort order, then the display order.
  void Sort();
  // Sorts, then numbers the stages from 1 (alternates 9998, exclude 9999); a stage whose
  // number changes is saved.
  void CheckDisplayOrder();
  // Moves past the alternates or exclude stage are refused with a message; otherwise the
  // ordinary stages are numbered from 0 in list order and the changed ones saved.
  void MoveUp(TStage* stage);
  void MoveDown(TStage* stage);

 private:
  void Move(TStage* stage, int32_t step);
};
