#pragma once

#include "foundation/datetime.h"
#include "model/collection.h"
#include "model/itemlist.h"
#include "model/tournamenttime.h"

#include <memory>

// A day of the tournament; it owns its start times.
class TTournamentDay : public TEntity {
 public:
  explicit TTournamentDay(TCollectionBase* collection);

  void Save();
  void Delete();

  TTournamentTimes& TournamentTimes() { return *FTournamentTimes; }

  TDateTime Date = 0;

 private:
  std::unique_ptr<TTournamentTimes> FTournamentTimes;
};

class TTournamentDays : public TCollection<TTournamentDay> {
 public:
  using TCollection::TCollection;
};

using TTournamentDayList = TItemList<TTournamentDay>;
