#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A payment of a player.
class TPayment : public TEntity {
 public:
  explicit TPayment(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPayments : public TCollection<TPayment> {
 public:
  using TCollection::TCollection;
};

using TPaymentList = TItemList<TPayment>;
