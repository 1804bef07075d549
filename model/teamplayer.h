#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A player's membership of a team.
class TTeamPlayer : public TEntity {
 public:
  explicit TTeamPlayer(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TTeamPlayers : public TCollection<TTeamPlayer> {
 public:
  using TCollection::TCollection;
};

using TTeamPlayerList = TItemList<TTeamPlayer>;
