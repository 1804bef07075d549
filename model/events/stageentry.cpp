#include "model/events/stageentry.h"

#include "model/events/stage.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"

TStageEntry::TStageEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TStageEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::StageEntryListSave, TQueueMode::Once, &TTournament::OnSaveStageEntry);
}

void TStageEntry::Delete() {
  SetEntry(nullptr);
  SetStage(nullptr);
  DeleteEntity(this, &TKorvelTransaction::StageEntryListDelete, &TKorvelTransaction::StageEntryListSave,
               &TTournament::OnDeleteStageEntry);
}

void TStageEntry::SetEntry(TEntry* value) {
  MoveReference(
      this, FEntry, value, [](TEntry * entry) -> auto& { return entry->StageEntries(); });
}

void TStageEntry::SetStage(TStage* value) {
  MoveReference(
      this, FStage, value, [](TStage * stage) -> auto& { return stage->StageEntries(); });
}

QString TStageEntry::Seed() const {
  if (Seed1 == 0)
    return {};
  QString text = QString::number(Seed1);
  if (Seed2 != 0)
    text += u'/' + QString::number(Seed2);
  return text;
}

QString TStageEntry::StatusString() const {
  return EntryStatusToShortText(Status);
}

QString TStageEntry::StatusName() const {
  if (Status == entryStatusDirectAcceptance || Status == entryStatusQualifyingAcceptance)
    return {};
  return StatusString();
}

void TStageEntry::Properties() {
  if (TTournament* tournament = Tournament(); tournament && tournament->OnStageEntryProperties)
    tournament->OnStageEntryProperties(this);
}
