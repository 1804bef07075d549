#include "model/matches/matchofficial.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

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
