#include "model/link.h"

#include "model/draw.h"
#include "model/entitystore.h"
#include "model/match.h"
#include "model/movingsetter.h"

TLink::TLink(TCollectionBase* collection) : TEntity(collection, -1) {}

void TLink::Save() {
  if (FSourceDraw)
    FSourceDraw->WriteQueuedParents();
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLink);
}

void TLink::Delete() {
  SetSourceDraw(nullptr);
  while (!FMatches.IsEmpty()) {
    TMatch* match = FMatches.First();
    match->SetLink(nullptr);
    if (FMatches.First() == match)  // a position that refused the change still lets go
      FMatches.Remove(match);
    match->Save();
  }
  DeleteEntity(this, &TKorvelTransaction::LinkListDelete, &TKorvelTransaction::LinkListSave,
               &TTournament::OnDeleteLink);
}

void TLink::SetSourceDraw(TDraw* value) {
  MoveReference(
      this, FSourceDraw, value, [](TDraw * draw) -> auto& { return draw->Links(); });
}
