#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A club of players.
class TClub : public TEntity {
 public:
  explicit TClub(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TClubs : public TCollection<TClub> {
 public:
  using TCollection::TCollection;
};

using TClubList = TItemList<TClub>;
