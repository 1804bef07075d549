#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;

// A row of the tournament schedule that planned a match.
class TTournamentSchedule : public TEntity {
 public:
  explicit TTournamentSchedule(TCollectionBase* collection);

  void Save();
  // Also clears the planned match's reference to this row.
  void Delete();

  TMatch* Match() const { return FMatch; }
  void SetMatch(TMatch* value) { FMatch = value; }

 private:
  TMatch* FMatch = nullptr;
};

class TTournamentSchedules : public TCollection<TTournamentSchedule> {
 public:
  using TCollection::TCollection;
};

using TTournamentScheduleList = TItemList<TTournamentSchedule>;
