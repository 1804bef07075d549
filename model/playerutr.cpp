#include "model/playerutr.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerUTR::TPlayerUTR(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerUTR::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerUTRListSave, TQueueMode::Always, &TTournament::OnSavePlayerUTR);
}

void TPlayerUTR::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerUTRListSave, &TTournament::OnDeletePlayerUTR);
}
