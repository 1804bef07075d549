#include "model/playerprizemoney.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerPrizeMoney::TPlayerPrizeMoney(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerPrizeMoney::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSavePlayerPrizeMoney);
}

void TPlayerPrizeMoney::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeletePlayerPrizeMoney);
}
