#include "model/formats/leaguescoringformatitem.h"

#include "model/formats/leaguescoringformat.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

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
