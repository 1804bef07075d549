#include "model/people/playerlist.h"

#include "model/money/payment.h"
#include "model/people/player.h"
#include "model/people/playerkeysort.h"

namespace {
// Amounts are exact, so equal amounts compare equal.
int CompareAmount(Currency a, Currency b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

int TPlayerList::CompareTotalFee(const TPlayer* a, const TPlayer* b) {
  return CompareAmount(a->TotalFee(), b->TotalFee());
}

int TPlayerList::CompareAmountDue(const TPlayer* a, const TPlayer* b) {
  return CompareAmount(a->AmountDue(), b->AmountDue());
}

int TPlayerList::ComparePaid(const TPlayer* a, const TPlayer* b) {
  return CompareAmount(a->Payments().Total(), b->Payments().Total());
}

void TPlayerList::SortTotalFee() {
  SortPlayersByKey(*this, [](const TPlayer* p) { return p->TotalFee(); }, CompareAmount);
}

void TPlayerList::SortAmountDue() {
  SortPlayersByKey(*this, [](const TPlayer* p) { return p->AmountDue(); }, CompareAmount);
}
