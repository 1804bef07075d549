#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// A part of an event placed in an event schedule.
class TEventPart : public TEntity {
 public:
  explicit TEventPart(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TEventParts : public TCollection<TEventPart> {
 public:
  using TCollection::TCollection;
};

using TEventPartList = TItemList<TEventPart>;
