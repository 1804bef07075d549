#include "model/playerlevelentry.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerLevelEntry::TPlayerLevelEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerLevelEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerLevelEntryListSave, TQueueMode::Always,
             &TTournament::OnSavePlayerLevelEntry);
}

void TPlayerLevelEntry::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerLevelEntryListSave,
               &TTournament::OnDeletePlayerLevelEntry);
}
