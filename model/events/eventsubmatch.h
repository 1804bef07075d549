#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;

// A rubber that every tie of a team event plays: its type, its number within the type and
// its place in the tie's order of play.
class TEventSubMatch : public TEntity {
 public:
  explicit TEventSubMatch(TCollectionBase* collection);

  // Queued once while a bulk change is open, else written at once.
  void Save();
  // Leaves its event, then always goes through the delete hook.
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Moves the definition between the events' EventSubMatches lists.
  void SetEvent(TEvent* value);
  // "MS", "MD2": the type's code, then the number within the type when not 0.
  QString MatchTypeName() const;

  int32_t matchOrder = 0;
  int32_t MatchType = 0;  // the rubber's match type code (1 men's singles …)
  int32_t MatchTypeNo = 0;

 private:
  TEvent* FEvent = nullptr;
};

class TEventSubMatches : public TCollection<TEventSubMatch> {
 public:
  using TCollection::TCollection;
};

// A list of rubber definitions that only points at them.
class TEventSubMatchList : public TItemList<TEventSubMatch> {
 public:
  // The type names joined without separators ("MS1MS2WD").
  QString AsString() const;
  // By play order, type, number (exchange sort).
  void SortMatchOrder();
  // By type, number (exchange sort).
  void SortMatchType();
};
