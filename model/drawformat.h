#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A draw format (composition and sizes).
class TDrawFormat : public TEntity {
 public:
  explicit TDrawFormat(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TDrawFormats : public TCollection<TDrawFormat> {
 public:
  using TCollection::TCollection;
};

using TDrawFormatList = TItemList<TDrawFormat>;
