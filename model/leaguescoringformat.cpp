#include "model/leaguescoringformat.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TLeagueScoringFormat::TLeagueScoringFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeagueScoringFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLeagueScoringFormat);
}

void TLeagueScoringFormat::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLeagueScoringFormat);
}
