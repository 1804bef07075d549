#include "model/eventprizemoney.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TEventPrizeMoney::TEventPrizeMoney(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventPrizeMoney::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventPrizeMoney);
}

void TEventPrizeMoney::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventPrizeMoney);
}
