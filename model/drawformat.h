#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TEvent;

// A draw format (composition and sizes).
class TDrawFormat : public TEntity {
 public:
  explicit TDrawFormat(TCollectionBase* collection);

  void Save();
  void Delete();

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }

 private:
  TItemList<TEvent> FEvents;
};

class TDrawFormats : public TCollection<TDrawFormat> {
 public:
  using TCollection::TCollection;
};

using TDrawFormatList = TItemList<TDrawFormat>;
