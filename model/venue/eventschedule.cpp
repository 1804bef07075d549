#include "model/venue/eventschedule.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEventSchedule::TEventSchedule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSchedule::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventSchedule);
}

void TEventSchedule::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventSchedule);
}
