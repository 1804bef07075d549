#include "model/information/replacement.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TReplacement::TReplacement(TCollectionBase* collection) : TEntity(collection, 0) {}

void TReplacement::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveReplacement);
}

void TReplacement::Delete() {
  SetDraw(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteReplacement);
}
