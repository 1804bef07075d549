#include "model/codeviolation.h"

#include "model/entitystore.h"
#include "model/match.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TCodeViolation::TCodeViolation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCodeViolation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCodeViolation);
}

void TCodeViolation::Delete() {
  SetMatch(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCodeViolation);
}

void TCodeViolation::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->CodeViolations(); });
}
