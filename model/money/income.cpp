#include "model/money/income.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TIncome::TIncome(TCollectionBase* collection) : TEntity(collection, 0) {}

void TIncome::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveIncome);
}

void TIncome::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteIncome);
}

Currency TIncomes::Total() const {
  Currency total;
  for (const TIncome* line : *this)
    total += line->Amount;
  return total;
}
