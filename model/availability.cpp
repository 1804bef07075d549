#include "model/availability.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TAvailability::TAvailability(TCollectionBase* collection) : TEntity(collection, 0) {}

void TAvailability::Save() {
  SaveEntity(this, &TKorvelTransaction::AvailabilityListSave, TQueueMode::Always,
             &TTournament::OnSaveAvailability);
}

void TAvailability::Delete() {
  DeleteEntity(this, &TKorvelTransaction::AvailabilityListDelete, &TKorvelTransaction::AvailabilityListSave,
               &TTournament::OnDeleteAvailability);
}
