#include "model/rankings/ratingentry.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

TRatingEntry::TRatingEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRatingEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::RatingEntryListSave, TQueueMode::Always,
             &TTournament::OnSaveRatingEntry);
}

void TRatingEntry::Delete() {
  SetPlayer(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::RatingEntryListSave, &TTournament::OnDeleteRatingEntry);
}

void TRatingEntry::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->RatingEntries(); });
}

TRatingEntry* TRatingEntryList::FindRatingType(int32_t ratingType) const {
  for (TRatingEntry* entry : *this)
    if (entry->RatingType == ratingType)
      return entry;
  return nullptr;
}
