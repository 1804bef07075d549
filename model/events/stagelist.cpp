#include "model/events/stagelist.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"

TStage* TStageList::ItemByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TStage* stage : *this)
    if (stage->ID() == id)
      return stage;
  return nullptr;
}

TStage* TStageList::ItemByStageType(int32_t stageType) const {
  for (TStage* stage : *this)
    if (stage->StageType == stageType)
      return stage;
  return nullptr;
}

TStage* TStageList::LastStage(bool ignoreStagesWithoutDraws) const {
  for (TStage* stage : *this) {
    if (!stage->CanHaveDraws())
      continue;
    if (stage->StageType == stageConsolation || stage->StageType == stageQConsolation ||
        stage->StageType == 9)
      continue;
    if (ignoreStagesWithoutDraws && stage->Draws().IsEmpty())
      continue;
    return stage;
  }
  return nullptr;
}

int32_t TStageList::NewStageOrder() const {
  int32_t highest = 0;
  for (TStage* stage : *this)
    if (!stage->IsExclusive() && stage->DisplayOrder > highest)
      highest = stage->DisplayOrder;
  return highest + 1;
}

void TStageList::Sort() {
  ExchangeSortList(*this, [](const TStage* a, const TStage* b) {
    const int32_t orderA = a->Event() ? a->Event()->SortOrder : 0;
    const int32_t orderB = b->Event() ? b->Event()->SortOrder : 0;
    if (int32_t c = CompareInt(orderA, orderB))
      return c;
    return CompareInt(a->DisplayOrder, b->DisplayOrder);
  });
}

void TStageList::CheckDisplayOrder() {
  Sort();
  int32_t count = 0;
  for (TStage* stage : *this) {
    ++count;
    const int32_t before = stage->DisplayOrder;
    stage->SetDisplayOrder(count);
    if (stage->DisplayOrder != before)
      stage->Save();
  }
}

void TStageList::MoveUp(TStage* stage) {
  Move(stage, -1);
}

void TStageList::MoveDown(TStage* stage) {
  Move(stage, 1);
}

void TStageList::Move(TStage* stage, int32_t step) {
  const int32_t index = IndexOf(stage);
  if (index < 0)
    return;
  const int32_t other = index + step;
  const bool inRange = other >= 0 && other < Count();
  if (stage->IsExclusive() || (inRange && Items(other)->IsExclusive())) {
    if (TTournament* tournament = stage->Tournament())
      tournament->Context().Notifier().ShowError(LoadStr(str::stage::CannotMoveReserve));
    return;
  }
  if (!inRange)
    return;
  Exchange(index, other);
  // Numbered from 0 here, unlike CheckDisplayOrder.
  for (int32_t i = 0; i < Count(); ++i) {
    TStage* item = Items(i);
    if (item->IsExclusive())
      continue;
    if (item->DisplayOrder != i) {
      item->SetDisplayOrder(i);
      item->Save();
    }
  }
}
