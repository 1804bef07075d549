#include "model/venue/orderofplayitem.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/venue/orderofplay.h"

TOrderOfPlayItem::TOrderOfPlayItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOrderOfPlayItem::Save() {
  SaveEntity(this, &TKorvelTransaction::OOPItemListSave, TQueueMode::Always,
             &TTournament::OnSaveOrderOfPlayItem);
}

void TOrderOfPlayItem::Delete() {
  SetMatch(nullptr);
  SetSubMatch(nullptr);
  SetOrderOfPlay(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::OOPItemListSave, &TTournament::OnDeleteOrderOfPlayItem);
}

void TOrderOfPlayItem::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->OrderOfPlayItems(); });
}

void TOrderOfPlayItem::SetSubMatch(TSubMatch* value) {
  MoveReference(
      this, FSubMatch, value, [](TSubMatch * subMatch) -> auto& { return subMatch->OrderOfPlayItems(); });
}

void TOrderOfPlayItem::SetOrderOfPlay(TOrderOfPlay* value) {
  MoveReference(
      this, FOrderOfPlay, value, [](TOrderOfPlay * oop) -> auto& { return oop->OrderOfPlayItems(); });
}
