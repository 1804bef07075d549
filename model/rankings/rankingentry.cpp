#include "model/rankings/rankingentry.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/vocabulary/formatting.h"

TRankingEntry::TRankingEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRankingEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::RankingEntryListSave, TQueueMode::Once,
             &TTournament::OnSaveRankingEntry);
}

void TRankingEntry::Delete() {
  SetRankingCategory(nullptr);
  SetPlayer(nullptr);
  DeleteEntity(this, &TKorvelTransaction::RankingEntryListDelete, &TKorvelTransaction::RankingEntryListSave,
               &TTournament::OnDeleteRankingEntry);
}

void TRankingEntry::SetRankingCategory(TRankingCategory* value) {
  MoveReference(
      this, FRankingCategory, value,
      [](TRankingCategory * category) -> auto& { return category->RankingEntries(); });
}

void TRankingEntry::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->RankingEntries(); });
}

QString TRankingEntry::PointsAsString() const {
  return FormatPoints(Points);
}
