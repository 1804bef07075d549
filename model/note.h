#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A free note of the tournament.
class TNote : public TEntity {
 public:
  explicit TNote(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TNotes : public TCollection<TNote> {
 public:
  using TCollection::TCollection;
};

using TNoteList = TItemList<TNote>;
