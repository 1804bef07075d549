#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;
class TMatchList;
class TLocation;
class TTournamentDay;

// A row of the tournament schedule: which round (a match of it stands for the round) is
// played on which day and at which location, in which place of the day's list.
class TTournamentSchedule : public TEntity {
 public:
  explicit TTournamentSchedule(TCollectionBase* collection);

  void Save();
  // Also clears the planned match's reference to this row.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // The old match forgets the row, the new one points at it.
  void SetMatch(TMatch* value);

  // The matches of the row's match's draw with the same round name that pass the filter;
  // empty without a match.
  void GetMatches(TMatchList& list) const;
  // Counts the playable matches of GetMatches and those of them with a play time.
  void Calculate();

  TTournamentDay* TournamentDay = nullptr;
  TLocation* Location = nullptr;
  int32_t MatchFilter = 0;
  int32_t MatchOrder = 0;
  int32_t SortOrder = 0;
  int32_t NumMatches = 0;    // counted, never stored
  int32_t NumScheduled = 0;  // likewise

 private:
  TMatch* FMatch = nullptr;
};

class TTournamentScheduleList : public TItemList<TTournamentSchedule> {
 public:
  // By location id where both rows have one, then SortOrder (exchange sort).
  void SortDisplayOrder();
};

class TTournamentSchedules : public TCollection<TTournamentSchedule> {
 public:
  using TCollection::TCollection;
  // Empties the list, then adds the rows whose match lies in the match's draw and has exactly
  // its round name.
  void Find(const TMatch* match, TTournamentScheduleList& list) const;
  // By day, then location id where both rows have one, then SortOrder (exchange sort).
  void Sort();
};

// The collection's name as the file format has always spelt it.
using TTourmamentSchedules = TTournamentSchedules;
