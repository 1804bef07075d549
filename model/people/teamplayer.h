#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TPlayer;

// A person's membership of a team, with its role, its place in the team's playing order
// and, when the person left during the tournament, the withdrawal and the replacement.
class TTeamPlayer : public TEntity {
 public:
  explicit TTeamPlayer(TCollectionBase* collection);

  // Always written at once.
  void Save();
  // The hook sees the membership while it still names its team and player.
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  TPlayer* Team() const { return FTeam; }
  // Move the membership between the persons' (teams') TeamPlayers lists; do not save.
  void SetPlayer(TPlayer* value);
  void SetTeam(TPlayer* value);

  int32_t Role() const { return FRole; }
  // 0 stores 1: a membership always has a role.
  void SetRole(int32_t value) { FRole = value == 0 ? 1 : value; }
  // Role bit 1 or 4: the member plays.
  bool IsPlayer() const { return (FRole & (1 | 4)) != 0; }

  int32_t PlayerOrder = 0;
  bool WithDrawn = false;
  TDateTime WithDrawalDate = 0;
  int32_t WithDrawalReason = 0;
  QString WithDrawalNote;
  TPlayer* WithDrawalReplacedByPlayer = nullptr;  // cleared when that player is deleted

 private:
  TPlayer* FPlayer = nullptr;
  TPlayer* FTeam = nullptr;
  int32_t FRole = 1;
};

class TTeamPlayers : public TCollection<TTeamPlayer> {
 public:
  using TCollection::TCollection;
};

// A list of memberships that only points at them.
class TTeamPlayerList : public TItemList<TTeamPlayer> {
 public:
  // Null for a null argument; otherwise the first membership naming it.
  TTeamPlayer* FindPlayer(const TPlayer* player) const;
  TTeamPlayer* FindTeam(const TPlayer* team) const;
  // Memberships whose member plays.
  int32_t PlayerCount() const;
};
