#include "model/playerzrp.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerZRP::TPlayerZRP(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerZRP::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerZRPListSave, TQueueMode::Always, &TTournament::OnSavePlayerZRP);
}

void TPlayerZRP::Delete() {
  if (TTournament* tournament = Tournament())
    if (tournament->OnDeletePlayerZRP)
      tournament->OnDeletePlayerZRP(this);
}
