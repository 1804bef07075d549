#include "model/payment.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TPayment::TPayment(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPayment::Save() {
  SaveEntity(this, &TKorvelTransaction::PaymentListSave, TQueueMode::Always, &TTournament::OnSavePayment);
}

void TPayment::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::PaymentListSave, &TTournament::OnDeletePayment);
}
