#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;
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

class TTournamentSchedules : public TCollection<TTournamentSchedule> {
 public:
  using TCollection::TCollection;
};

using TTournamentScheduleList = TItemList<TTournamentSchedule>;
