#include "model/orderofplayitem.h"

#include "model/entitystore.h"
#include "model/match.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TOrderOfPlayItem::TOrderOfPlayItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOrderOfPlayItem::Save() {
  SaveEntity(this, &TKorvelTransaction::OOPItemListSave, TQueueMode::Always,
             &TTournament::OnSaveOrderOfPlayItem);
}

void TOrderOfPlayItem::Delete() {
  SetMatch(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::OOPItemListSave, &TTournament::OnDeleteOrderOfPlayItem);
}

void TOrderOfPlayItem::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->OrderOfPlayItems(); });
}
