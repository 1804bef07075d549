#include "model/information/playerentryformitem.h"

#include "model/information/entryformitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

TPlayerEntryFormItem::TPlayerEntryFormItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerEntryFormItem::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerEntryFormItemListSave, TQueueMode::Always,
             &TTournament::OnSavePlayerEntryFormItem);
}

void TPlayerEntryFormItem::Delete() {
  SetPlayer(nullptr);
  SetEntryFormItem(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerEntryFormItemListSave,
               &TTournament::OnDeletePlayerEntryFormItem);
}

void TPlayerEntryFormItem::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->PlayerEntryFormItems(); });
}

void TPlayerEntryFormItem::SetEntryFormItem(TEntryFormItem* value) {
  MoveReference(
      this, FEntryFormItem, value,
      [](TEntryFormItem * item) -> auto& { return item->PlayerEntryFormItems(); });
}

Currency TPlayerEntryFormItemList::TotalFee() const {
  Currency total;
  for (const TPlayerEntryFormItem* answer : *this) {
    const TEntryFormItem* item = answer->EntryFormItem();
    if (!item)
      continue;
    if (item->FieldType == ftNumber)
      total += item->Fee * answer->Quantity;
    else if (item->FieldType == ftYesNo && answer->Quantity > 0)
      total += item->Fee;
  }
  return total;
}
