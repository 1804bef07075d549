#include "model/stageentry.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TStageEntry::TStageEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TStageEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::StageEntryListSave, TQueueMode::Once, &TTournament::OnSaveStageEntry);
}

void TStageEntry::Delete() {
  DeleteEntity(this, &TKorvelTransaction::StageEntryListDelete, &TKorvelTransaction::StageEntryListSave,
               &TTournament::OnDeleteStageEntry);
}
