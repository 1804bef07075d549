#include "model/drawformat.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/tournament.h"

TDrawFormat::TDrawFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDrawFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDrawFormat);
}

void TDrawFormat::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetDrawFormat(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDrawFormat);
}
