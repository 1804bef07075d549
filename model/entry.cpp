#include "model/entry.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/match.h"
#include "model/movingsetter.h"
#include "model/stageentry.h"
#include "model/tournament.h"

TEntry::TEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::EntryListSave, TQueueMode::Once, &TTournament::OnSaveEntry);
}

void TEntry::Delete() {
  while (!FMatches.IsEmpty())
    FMatches.Last()->SetEntry(nullptr);
  SetEvent(nullptr);
  while (!FStageEntries.IsEmpty())
    FStageEntries.First()->Delete();
  DeleteEntity(this, &TKorvelTransaction::EntryListDelete, &TKorvelTransaction::EntryListSave,
               &TTournament::OnDeleteEntry);
}

void TEntry::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->Entries(); });
}
