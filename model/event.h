#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

#include <QString>

class TDraw;
class TEntry;
class TStage;

// A competition of the tournament with its stages, draws and entries.
class TEvent : public TEntity {
 public:
  explicit TEvent(TCollectionBase* collection);

  void Save();
  // Its draws, entries and stages are the caller's to delete first; whatever is left is
  // detached so that nothing points at the freed event.
  void Delete();
  // Recomputes the status from the draws (filled by the event status rules).
  void UpdateStatus();

  TItemList<TDraw>& Draws() { return FDraws; }
  TItemList<TEntry>& Entries() { return FEntries; }
  TItemList<TStage>& Stages() { return FStages; }

  QString Name;
  int32_t SortOrder = 0;
  int32_t EventType = 0;
  int32_t Gender = 0;

 private:
  TItemList<TDraw> FDraws;
  TItemList<TEntry> FEntries;
  TItemList<TStage> FStages;
};

class TEvents : public TCollection<TEvent> {
 public:
  using TCollection::TCollection;
};

using TEventList = TItemList<TEvent>;
