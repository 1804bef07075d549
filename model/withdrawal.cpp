#include "model/withdrawal.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TWithDrawal::TWithDrawal(TCollectionBase* collection) : TEntity(collection, 0) {}

void TWithDrawal::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveWithdrawal);
}

void TWithDrawal::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteWithdrawal);
}
