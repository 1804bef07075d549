#include "model/venue/eventscheduleblock.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEventScheduleBlock::TEventScheduleBlock(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventScheduleBlock::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleBlock);
}

void TEventScheduleBlock::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetBlock(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleBlock);
}
