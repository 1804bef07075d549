#include "model/matches/officialfunction.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchofficial.h"

TOfficialfunction::TOfficialfunction(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOfficialfunction::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOfficialFunction);
}

void TOfficialfunction::Delete() {
  // Assignments keep their official and lose only the function, so nothing names a freed one.
  if (TTournament* tournament = Tournament())
    for (TMatchOfficial* assignment : tournament->MatchOfficials())
      if (assignment->OfficialFunction == this) {
        assignment->OfficialFunction = nullptr;
        assignment->Save();
      }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOfficialFunction);
}
