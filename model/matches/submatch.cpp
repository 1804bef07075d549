#include "model/matches/submatch.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

TSubMatch::TSubMatch(TCollectionBase* collection) : TEntity(collection, 0) {}

void TSubMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::SubMatchListSave, TQueueMode::Always, &TTournament::OnSaveSubMatch);
}

void TSubMatch::Delete() {
  while (!FCodeViolations.IsEmpty())
    FCodeViolations.Last()->Delete();
  SetMatch(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::SubMatchListSave, &TTournament::OnDeleteSubMatch);
}

void TSubMatch::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->SubMatches(); });
}
