#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A ranking category.
class TRankingCategory : public TEntity {
 public:
  explicit TRankingCategory(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TRankingCategories : public TCollection<TRankingCategory> {
 public:
  using TCollection::TCollection;
};

using TRankingCategoryList = TItemList<TRankingCategory>;
