#include "model/matchwarning.h"

#include "model/entitystore.h"
#include "model/match.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TMatchWarning::TMatchWarning(TCollectionBase* collection) : TEntity(collection, 0) {}

void TMatchWarning::Save() {
  SaveEntity(this, &TKorvelTransaction::MatchWarningListSave, TQueueMode::Always,
             &TTournament::OnSaveMatchWarning);
}

void TMatchWarning::Delete() {
  SetMatch(nullptr);
  DeleteEntity(this, &TKorvelTransaction::MatchWarningListDelete, &TKorvelTransaction::MatchWarningListSave,
               &TTournament::OnDeleteMatchWarning);
}

void TMatchWarning::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->MatchWarnings(); });
}
