#include "model/rankingcategory.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TRankingCategory::TRankingCategory(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRankingCategory::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveRankingCategory);
}

void TRankingCategory::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteRankingCategory);
}
