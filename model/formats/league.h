#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TDrawFormat;
class TEvent;
class TPlayerLevel;

// A league that groups events.
class TLeague : public TEntity {
 public:
  explicit TLeague(TCollectionBase* collection);

  void Save();
  // Its sub-leagues move up to its parent (each saved); its events lose it.
  void Delete();

  // The league above this one (none at the top).
  TLeague* Parent() const { return FParent; }
  // Moves the league between the parents' Leagues lists.
  void SetParent(TLeague* value);
  // The sub-leagues, kept by their parent setter.
  TItemList<TLeague>& Leagues() { return FLeagues; }
  const TItemList<TLeague>& Leagues() const { return FLeagues; }
  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }
  const TItemList<TEvent>& Events() const { return FEvents; }
  QString Name;
  int32_t Gender = 0;
  int32_t MinAge = 0;
  int32_t MaxAge = 0;
  int32_t DisplayOrder = 0;

  // ---- stored settings of the league
  int32_t EventType() const { return FEventType; }
  // 0 becomes 1 (singles).
  void SetEventType(int32_t value) { FEventType = value == 0 ? 1 : value; }
  TDrawFormat* DrawFormat() const { return FDrawFormat; }
  // Moves the league between the draw formats' Leagues lists.
  void SetDrawFormat(TDrawFormat* value);
  QString ForeignID;
  TPlayerLevel* MinLevel = nullptr;
  TPlayerLevel* MaxLevel = nullptr;
  Currency Fee;
  int32_t ContestTime = 0;
  int32_t GoldenScoreTime = 0;
  int32_t MatchBreak = 0;
  uint32_t Color = 0xFFFFFF;  // white, as a new event
  int32_t Grading = 0;

 private:
  TItemList<TEvent> FEvents;
  TLeague* FParent = nullptr;
  TItemList<TLeague> FLeagues;
  int32_t FEventType = 1;
  TDrawFormat* FDrawFormat = nullptr;
};

class TLeagues : public TCollection<TLeague> {
 public:
  using TCollection::TCollection;
};

class TLeagueList : public TItemList<TLeague> {
 public:
  // By minimum age, maximum age, then name (letters without case).
  void SortAge();
  // By gender first, then as SortAge.
  void SortGenderAge();
};
