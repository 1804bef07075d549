#include "model/drawformatitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TDrawFormatItem::TDrawFormatItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDrawFormatItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDrawFormatItem);
}

void TDrawFormatItem::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDrawFormatItem);
}
