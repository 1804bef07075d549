#include "model/payment.h"

#include "model/club.h"
#include "model/entitystore.h"
#include "model/exchangesort.h"
#include "model/movingsetter.h"
#include "model/player.h"
#include "model/textcompare.h"
#include "model/tournament.h"

#include <QUuid>

TPayment::TPayment(TCollectionBase* collection)
    : TEntity(collection, 0), GUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()) {}

void TPayment::Save() {
  SaveEntity(this, &TKorvelTransaction::PaymentListSave, TQueueMode::Always, &TTournament::OnSavePayment);
}

void TPayment::Delete() {
  SetPlayer(nullptr);
  SetClub(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::PaymentListSave, &TTournament::OnDeletePayment);
}

void TPayment::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->Payments(); });
}

void TPayment::SetClub(TClub* value) {
  MoveReference(
      this, FClub, value, [](TClub * club) -> auto& { return club->Payments(); });
}

TPayment* TPayments::ItemByGUID(const QString& guid) const {
  if (guid.isEmpty())
    return nullptr;
  for (TPayment* payment : *this)
    if (SameTextAZ(payment->GUID, guid))
      return payment;
  return nullptr;
}

Currency TPaymentList::Total() const {
  Currency total;
  for (const TPayment* payment : *this)
    total += payment->Amount;
  return total;
}

void TPaymentList::SortPlayerName() {
  ExchangeSortList(*this, [](const TPayment* a, const TPayment* b) {
    const int byName = CompareTextAZ(a->Player()->LFName(), b->Player()->LFName());
    return byName != 0 ? byName : CompareInt(a->Player()->ID(), b->Player()->ID());
  });
}
