#include "model/information/entryformitem.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEntryFormItem::TEntryFormItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEntryFormItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEntryFormItem);
}

void TEntryFormItem::Delete() {
  while (!FPlayerEntryFormItems.IsEmpty())
    FPlayerEntryFormItems.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEntryFormItem);
}
