#include "model/event.h"

#include "model/draw.h"
#include "model/entitystore.h"
#include "model/entry.h"
#include "model/modelservices.h"
#include "model/stage.h"

TEvent::TEvent(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEvent::Save() {
  SaveEntity(this, &TKorvelTransaction::EventListSave, TQueueMode::Always, &TTournament::OnSaveEvent);
}

void TEvent::Delete() {
  while (!FStages.IsEmpty())
    FStages.Last()->SetEvent(nullptr);
  while (!FDraws.IsEmpty())
    FDraws.Last()->SetEvent(nullptr);
  while (!FEntries.IsEmpty())
    FEntries.Last()->SetEvent(nullptr);
  DeleteEntity(this, &TKorvelTransaction::EventListDelete, &TKorvelTransaction::EventListSave,
               &TTournament::OnDeleteEvent);
}

void TEvent::UpdateStatus() {
  if (TTournament* tournament = Tournament())
    tournament->Services().UpdateEventStatus(this);
}
