#include "model/ratingsection.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TRatingSection::TRatingSection(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRatingSection::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveRatingSection);
}

void TRatingSection::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteRatingSection);
}
