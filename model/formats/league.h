#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include "foundation/stringtable.h"

#include <QString>

class TDrawFormat;
class TEvent;
class TPlayerLevel;

namespace str::league {
inline constexpr TStringEntry CannotDelete{
    0, "An event of the league still has draws or entries: delete them first."};
}  // namespace str::league

// A league: a category of events in a tree (an age and gender class in judo), with the
// limits, fee, times and draw format its events share.
class TLeague : public TEntity {
 public:
  // A break of 60 between matches and a golden-score time of 100.
  explicit TLeague(TCollectionBase* collection);

  // Queued (again on every save) while a bulk change is open, else written at once.
  void Save();
  // Its sub-leagues move up to its parent (each saved), its events are deleted, it leaves
  // its draw format, then always goes through the delete hook. Raises without changing
  // anything when an event cannot be deleted (see CanDelete).
  void Delete();
  // Every event of the league can be deleted (no draws, no entries).
  bool CanDelete() const;

  // The league above this one (none at the top).
  TLeague* Parent() const { return FParent; }
  // Moves the league between the parents' Leagues lists.
  void SetParent(TLeague* value);
  // The sub-leagues, kept by their parent setter.
  TItemList<TLeague>& Leagues() { return FLeagues; }
  const TItemList<TLeague>& Leagues() const { return FLeagues; }
  // 100; 1 up to a maximum age of 13; 0 up to 10 (a maximum age of 0 included).
  void InitGoldenScoreTime();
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
  int32_t GoldenScoreTime = 100;
  int32_t MatchBreak = 60;
  uint32_t Color = 0;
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

  // The first league with that display order (0 is one), else none.
  TLeague* ItemByDisPlayOrder(int32_t displayOrder) const;
  // None for a blank text; else the first whose foreign id equals the untrimmed text, the
  // letters a to z folded.
  TLeague* ItemByForeignID(const QString& foreignId) const;
  TLeague* ItemByGenderAge(int32_t gender, int32_t minAge, int32_t maxAge) const;
  TLeague* ItemByName(const QString& name) const;

  // Every league whose display order is not its position (from 0) gets it and is saved.
  void CheckDisplayOrder();
  // Changes places with the neighbour, then CheckDisplayOrder; nothing at the end.
  void MoveUp(TLeague* league);
  void MoveDown(TLeague* league);
  // Sorts by age, event type, gender and name, numbers the display order from 0 and saves
  // every league.
  void SetDefaultOrder();
  // By display order, then as the default order.
  void Sort();
};

class TLeagueList : public TItemList<TLeague> {
 public:
  // By minimum age, maximum age, then name (letters without case).
  void SortAge();
  // By gender first, then as SortAge.
  void SortGenderAge();
};
