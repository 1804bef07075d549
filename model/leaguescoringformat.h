#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TEvent;

// A scoring format of league ties.
class TLeagueScoringFormat : public TEntity {
 public:
  explicit TLeagueScoringFormat(TCollectionBase* collection);

  void Save();
  void Delete();

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }

 private:
  TItemList<TEvent> FEvents;
};

class TLeagueScoringFormats : public TCollection<TLeagueScoringFormat> {
 public:
  using TCollection::TCollection;
};

using TLeagueScoringFormatList = TItemList<TLeagueScoringFormat>;
