#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// One line of a draw format.
class TDrawFormatItem : public TEntity {
 public:
  explicit TDrawFormatItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TDrawFormatItems : public TCollection<TDrawFormatItem> {
 public:
  using TCollection::TCollection;
};

using TDrawFormatItemList = TItemList<TDrawFormatItem>;
