#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A scoring format of league ties.
class TLeagueScoringFormat : public TEntity {
 public:
  explicit TLeagueScoringFormat(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TLeagueScoringFormats : public TCollection<TLeagueScoringFormat> {
 public:
  using TCollection::TCollection;
};

using TLeagueScoringFormatList = TItemList<TLeagueScoringFormat>;
