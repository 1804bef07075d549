#include "model/club.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TClub::TClub(TCollectionBase* collection) : TEntity(collection, 0) {}

void TClub::Save() {
  SaveEntity(this, &TKorvelTransaction::ClubListSave, TQueueMode::Always, &TTournament::OnSaveClub);
}

void TClub::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::ClubListSave, &TTournament::OnDeleteClub);
}
