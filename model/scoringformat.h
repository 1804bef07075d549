#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A scoring format (sets, set type, last-set type).
class TScoringFormat : public TEntity {
 public:
  explicit TScoringFormat(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TScoringFormats : public TCollection<TScoringFormat> {
 public:
  using TCollection::TCollection;
};

using TScoringFormatList = TItemList<TScoringFormat>;
