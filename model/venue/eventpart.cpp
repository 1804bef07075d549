#include "model/venue/eventpart.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TEventPart::TEventPart(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventPart::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventPart);
}

void TEventPart::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventPart);
}
