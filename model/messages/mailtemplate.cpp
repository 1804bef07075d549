#include "model/messages/mailtemplate.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TMailTemplate::TMailTemplate(TCollectionBase* collection) : TEntity(collection, 0) {}

void TMailTemplate::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveMailTemplate);
}

void TMailTemplate::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteMailTemplate);
}
