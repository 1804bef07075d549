#include "model/stage.h"

#include "model/draw.h"
#include "model/entitystore.h"
#include "model/event.h"
#include "model/movingsetter.h"

TStage::TStage(TCollectionBase* collection) : TEntity(collection, 0) {}

void TStage::Save() {
  SaveEntity(this, &TKorvelTransaction::StageListSave, TQueueMode::Always, &TTournament::OnSaveStage);
}

void TStage::Delete() {
  SetEvent(nullptr);
  while (!FDraws.IsEmpty())
    FDraws.Last()->SetStage(nullptr);
  DeleteEntity(this, &TKorvelTransaction::StageListDelete, &TKorvelTransaction::StageListSave,
               &TTournament::OnDeleteStage);
}

void TStage::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->Stages(); });
}
