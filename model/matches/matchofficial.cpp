#include "model/matchofficial.h"

#include "model/entitystore.h"
#include "model/match.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TMatchOfficial::TMatchOfficial(TCollectionBase* collection) : TEntity(collection, 0) {}

void TMatchOfficial::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveMatchOfficial);
}

void TMatchOfficial::Delete() {
  SetMatch(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteMatchOfficial);
}

void TMatchOfficial::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->MatchOfficials(); });
}
