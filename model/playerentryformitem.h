#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's choice of an entry-form item.
class TPlayerEntryFormItem : public TEntity {
 public:
  explicit TPlayerEntryFormItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TPlayerEntryFormItems : public TCollection<TPlayerEntryFormItem> {
 public:
  using TCollection::TCollection;
};

using TPlayerEntryFormItemList = TItemList<TPlayerEntryFormItem>;
