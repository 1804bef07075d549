#include "model/events/eventsubmatch.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEventSubMatch::TEventSubMatch(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSubMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::EventSubMatchListSave, TQueueMode::Once,
             &TTournament::OnSaveEventSubMatch);
}

void TEventSubMatch::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::EventSubMatchListSave,
               &TTournament::OnDeleteEventSubMatch);
}
