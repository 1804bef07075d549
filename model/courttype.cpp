#include "model/courttype.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TCourtType::TCourtType(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCourtType::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCourtType);
}

void TCourtType::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCourtType);
}
