#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A line of income or expenses.
class TIncome : public TEntity {
 public:
  explicit TIncome(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TIncomes : public TCollection<TIncome> {
 public:
  using TCollection::TCollection;
};

using TIncomeList = TItemList<TIncome>;
