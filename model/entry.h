#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TEvent;
class TMatch;

// An entry of one player, pair or team in an event.
class TEntry : public TEntity {
 public:
  explicit TEntry(TCollectionBase* collection);

  void Save();
  void Delete();

  TItemList<TMatch>& Matches() { return FMatches; }
  TEvent* Event() const { return FEvent; }
  // Moves the entry between the events' Entries lists.
  void SetEvent(TEvent* value);

 private:
  TItemList<TMatch> FMatches;
  TEvent* FEvent = nullptr;
};

class TEntries : public TCollection<TEntry> {
 public:
  using TCollection::TCollection;
};

using TEntryList = TItemList<TEntry>;
