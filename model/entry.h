#pragma once

#include "model/collection.h"
#include "model/itemlist.h"
#include "model/stageentrylist.h"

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
  // The entry's places in the stages of its event.
  TStageEntryList& StageEntries() { return FStageEntries; }
  const TStageEntryList& StageEntries() const { return FStageEntries; }

  int32_t AcceptType = 0;
  int32_t AcceptPosition = 0;

 private:
  TItemList<TMatch> FMatches;
  TEvent* FEvent = nullptr;
  TStageEntryList FStageEntries;
};

class TEntries : public TCollection<TEntry> {
 public:
  using TCollection::TCollection;
};

using TEntryList = TItemList<TEntry>;
