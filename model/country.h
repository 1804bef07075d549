#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A country or a county of the built-in tables.
class TCountry : public TEntity {
 public:
  explicit TCountry(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TCountries : public TCollection<TCountry> {
 public:
  using TCollection::TCollection;
};

using TCountryList = TItemList<TCountry>;
