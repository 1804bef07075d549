#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A district that clubs belong to.
class TDistrict : public TEntity {
 public:
  explicit TDistrict(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TDistricts : public TCollection<TDistrict> {
 public:
  using TCollection::TCollection;
};

using TDistrictList = TItemList<TDistrict>;
