#include "model/note.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TNote::TNote(TCollectionBase* collection) : TEntity(collection, 0) {}

void TNote::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveNote);
}

void TNote::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteNote);
}
