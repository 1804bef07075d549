#include "model/matches/official.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"

TOfficial::TOfficial(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOfficial::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOfficial);
}

void TOfficial::Delete() {
  while (!FMatches.IsEmpty()) {
    TMatch* match = FMatches.Last();
    if (match->Official2() == this)
      match->SetOfficial2(nullptr);
    else if (match->Official1() == this)
      match->SetOfficial1(nullptr);
    else
      FMatches.Remove(match);
  }
  if (TTournament* tournament = Tournament())
    tournament->CodeViolations().ForgetOfficial(this);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOfficial);
}
