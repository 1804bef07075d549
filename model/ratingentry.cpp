#include "model/ratingentry.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TRatingEntry::TRatingEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRatingEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::RatingEntryListSave, TQueueMode::Always,
             &TTournament::OnSaveRatingEntry);
}

void TRatingEntry::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::RatingEntryListSave, &TTournament::OnDeleteRatingEntry);
}
