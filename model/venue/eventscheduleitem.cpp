#include "model/venue/eventscheduleitem.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEventScheduleItem::TEventScheduleItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventScheduleItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleItem);
}

void TEventScheduleItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleItem);
}
