#include "model/venue/eventschedule.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventscheduleblock.h"

TEventSchedule::TEventSchedule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSchedule::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventSchedule);
}

void TEventSchedule::Delete() {
  while (!FBlocks.IsEmpty())
    FBlocks.First()->Delete();
  TournamentDay = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventSchedule);
}
