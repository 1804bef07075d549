#include "model/rankings/playerzrp.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TPlayerZRP::TPlayerZRP(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerZRP::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerZRPListSave, TQueueMode::Always, &TTournament::OnSavePlayerZRP);
}

void TPlayerZRP::Delete() {
  if (TTournament* tournament = Tournament())
    if (tournament->OnDeletePlayerZRP)
      tournament->OnDeletePlayerZRP(this);
}
