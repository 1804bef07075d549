#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A start time of a tournament day.
class TTournamenttime : public TEntity {
 public:
  explicit TTournamenttime(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TTournamentTimes : public TCollection<TTournamenttime> {
 public:
  using TCollection::TCollection;
};

using TTournamenttimeList = TItemList<TTournamenttime>;
