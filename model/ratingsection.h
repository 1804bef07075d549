#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A rating section of an event.
class TRatingSection : public TEntity {
 public:
  explicit TRatingSection(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TRatingSections : public TCollection<TRatingSection> {
 public:
  using TCollection::TCollection;
};

using TRatingSectionList = TItemList<TRatingSection>;
