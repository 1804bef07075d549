#include "model/leaguescoringformatitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TLeagueScoringFormatItem::TLeagueScoringFormatItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeagueScoringFormatItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLeagueScoringFormatItem);
}

void TLeagueScoringFormatItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLeagueScoringFormatItem);
}
