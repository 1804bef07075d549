#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// One rubber of a league scoring format.
class TLeagueScoringFormatItem : public TEntity {
 public:
  explicit TLeagueScoringFormatItem(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TLeagueScoringFormatItems : public TCollection<TLeagueScoringFormatItem> {
 public:
  using TCollection::TCollection;
};

using TLeagueScoringFormatItemList = TItemList<TLeagueScoringFormatItem>;
