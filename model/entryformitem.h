#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// An item of the entry form (meal, shirt, fee).
class TEntryFormItem : public TEntity {
 public:
  explicit TEntryFormItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEntryFormItems : public TCollection<TEntryFormItem> {
 public:
  using TCollection::TCollection;
};

using TEntryFormItemList = TItemList<TEntryFormItem>;
