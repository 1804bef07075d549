#include "model/onlineentry.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TOnlineEntry::TOnlineEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOnlineEntry::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOnlineEntry);
}

void TOnlineEntry::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOnlineEntry);
}
