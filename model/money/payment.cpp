#include "model/money/payment.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"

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
