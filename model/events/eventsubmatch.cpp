#include "model/eventsubmatch.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TEventSubMatch::TEventSubMatch(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSubMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::EventSubMatchListSave, TQueueMode::Once,
             &TTournament::OnSaveEventSubMatch);
}

void TEventSubMatch::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::EventSubMatchListSave,
               &TTournament::OnDeleteEventSubMatch);
}
