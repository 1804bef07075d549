#include "model/playerentryformitem.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPlayerEntryFormItem::TPlayerEntryFormItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerEntryFormItem::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerEntryFormItemListSave, TQueueMode::Always,
             &TTournament::OnSavePlayerEntryFormItem);
}

void TPlayerEntryFormItem::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerEntryFormItemListSave,
               &TTournament::OnDeletePlayerEntryFormItem);
}
