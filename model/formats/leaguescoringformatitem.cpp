#include "model/leaguescoringformatitem.h"

#include "model/entitystore.h"
#include "model/leaguescoringformat.h"
#include "model/movingsetter.h"
#include "model/scoringformat.h"
#include "model/tournament.h"

TLeagueScoringFormatItem::TLeagueScoringFormatItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeagueScoringFormatItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLeagueScoringFormatItem);
}

void TLeagueScoringFormatItem::SetScoringFormat(TScoringFormat* value) {
  MoveReference(this, FScoringFormat, value, [](TScoringFormat* format) -> TLeagueScoringFormatItemList& {
    return format->LeagueScoringFormatItems();
  });
}

void TLeagueScoringFormatItem::SetLeagueScoringFormat(TLeagueScoringFormat* value) {
  MoveReference(this, FLeagueScoringFormat, value,
                [](TLeagueScoringFormat* format) -> TLeagueScoringFormatItemList& {
                  return format->LeagueScoringFormatItems();
                });
}

void TLeagueScoringFormatItem::Delete() {
  SetLeagueScoringFormat(nullptr);
  SetScoringFormat(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLeagueScoringFormatItem);
}

TLeagueScoringFormatItem* TLeagueScoringFormatItemList::FindMatchType(int32_t matchType) const {
  for (TLeagueScoringFormatItem* item : *this)
    if (item->MatchType == matchType)
      return item;
  return nullptr;
}
