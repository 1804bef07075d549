#include "model/rankings/playerutr.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TPlayerUTR::TPlayerUTR(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerUTR::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerUTRListSave, TQueueMode::Always, &TTournament::OnSavePlayerUTR);
}

void TPlayerUTR::Delete() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  if (tournament->OnDeletePlayerUTR)
    tournament->OnDeletePlayerUTR(this);
}
