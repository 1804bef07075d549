#include "model/matches/matchofficial.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"

TMatchOfficial::TMatchOfficial(TCollectionBase* collection) : TEntity(collection, 0) {}

void TMatchOfficial::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveMatchOfficial);
}

void TMatchOfficial::Delete() {
  if (TTournament* tournament = Tournament())
    if (tournament->OnDeleteMatchOfficial)
      tournament->OnDeleteMatchOfficial(this);
  SetMatch(nullptr);
  SetOfficial(nullptr);
  OfficialFunction = nullptr;
  DeleteEntity(this, nullptr, nullptr, THookOf<TMatchOfficial>(nullptr));
}

void TMatchOfficial::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->MatchOfficials(); });
}

void TMatchOfficial::SetOfficial(TOfficial* value) {
  MoveReference(
      this, FOfficial, value, [](TOfficial * official) -> auto& { return official->MatchOfficials(); });
}
