#include "model/rankingentry.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TRankingEntry::TRankingEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRankingEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::RankingEntryListSave, TQueueMode::Once,
             &TTournament::OnSaveRankingEntry);
}

void TRankingEntry::Delete() {
  DeleteEntity(this, &TKorvelTransaction::RankingEntryListDelete, &TKorvelTransaction::RankingEntryListSave,
               &TTournament::OnDeleteRankingEntry);
}
