#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A para-sport classification.
class TParaClass : public TEntity {
 public:
  explicit TParaClass(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TParaClasses : public TCollection<TParaClass> {
 public:
  using TCollection::TCollection;
};

using TParaClassList = TItemList<TParaClass>;
