#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A kind of court.
class TCourtType : public TEntity {
 public:
  explicit TCourtType(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TCourtTypes : public TCollection<TCourtType> {
 public:
  using TCollection::TCollection;
};

using TCourtTypeList = TItemList<TCourtType>;
