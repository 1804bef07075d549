#include "model/scoringformat.h"

#include "model/entitystore.h"
#include "model/match.h"
#include "model/tournament.h"

TScoringFormat::TScoringFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TScoringFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveScoringFormat);
}

void TScoringFormat::Delete() {
  if (TTournament* tournament = Tournament())
    for (TMatch* match : tournament->Matches())
      if (match->ScoringFormat() == this)
        match->SetScoringFormat(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteScoringFormat);
}
