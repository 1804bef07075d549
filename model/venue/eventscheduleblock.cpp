#include "model/eventscheduleblock.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/tournament.h"

TEventScheduleBlock::TEventScheduleBlock(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventScheduleBlock::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleBlock);
}

void TEventScheduleBlock::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetBlock(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleBlock);
}
