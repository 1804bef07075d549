#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

#include <QString>

class TEvent;

// A league that groups events.
class TLeague : public TEntity {
 public:
  explicit TLeague(TCollectionBase* collection);

  void Save();
  void Delete();

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }
  QString Name;
  int32_t Gender = 0;
  int32_t MinAge = 0;
  int32_t MaxAge = 0;
  int32_t DisplayOrder = 0;

 private:
  TItemList<TEvent> FEvents;
};

class TLeagues : public TCollection<TLeague> {
 public:
  using TCollection::TCollection;
};

using TLeagueList = TItemList<TLeague>;
