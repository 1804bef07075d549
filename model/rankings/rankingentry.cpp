#include "model/rankingentry.h"

#include "model/entitystore.h"
#include "model/formatting.h"
#include "model/movingsetter.h"
#include "model/player.h"
#include "model/rankingcategory.h"
#include "model/tournament.h"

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
