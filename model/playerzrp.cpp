#include "model/playerzrp.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerZRP::TPlayerZRP(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerZRP::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerZRPListSave, TQueueMode::Always, &TTournament::OnSavePlayerZRP);
}

void TPlayerZRP::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerZRPListSave, &TTournament::OnDeletePlayerZRP);
}
