#include "model/leaguescoringformat.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/tournament.h"

TLeagueScoringFormat::TLeagueScoringFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeagueScoringFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLeagueScoringFormat);
}

void TLeagueScoringFormat::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetLeagueScoringFormat(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLeagueScoringFormat);
}
