#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A line of the tournament budget: an income, or an expense (IncomeType 1).
class TIncome : public TEntity {
 public:
  explicit TIncome(TCollectionBase* collection);

  void Save();
  void Delete();

  bool IsExpense() const { return IncomeType == 1; }

  QString Name;
  Currency Amount;
  int32_t IncomeType = 0;  // 1 an expense, every other value an income
  int32_t SortOrder = 0;
};

// Holds either the incomes or the expenses of the tournament.
class TIncomes : public TCollection<TIncome> {
 public:
  using TCollection::TCollection;
  Currency Total() const;
};

using TIncomeList = TItemList<TIncome>;
