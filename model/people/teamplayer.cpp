#include "model/people/teamplayer.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

TTeamPlayer::TTeamPlayer(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTeamPlayer::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTeamPlayer);
}

void TTeamPlayer::Delete() {
  if (TTournament* tournament = Tournament())
    if (tournament->OnDeleteTeamPlayer)
      tournament->OnDeleteTeamPlayer(this);
  SetPlayer(nullptr);
  SetTeam(nullptr);
  DeleteEntity(this, nullptr, nullptr, THookOf<TTeamPlayer>(nullptr));
}

void TTeamPlayer::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->TeamPlayers(); });
}

void TTeamPlayer::SetTeam(TPlayer* value) {
  MoveReference(
      this, FTeam, value, [](TPlayer * team) -> auto& { return team->TeamPlayers(); });
}

TTeamPlayer* TTeamPlayerList::FindPlayer(const TPlayer* player) const {
  if (!player)
    return nullptr;
  for (TTeamPlayer* member : *this)
    if (member->Player() == player)
      return member;
  return nullptr;
}

TTeamPlayer* TTeamPlayerList::FindTeam(const TPlayer* team) const {
  if (!team)
    return nullptr;
  for (TTeamPlayer* member : *this)
    if (member->Team() == team)
      return member;
  return nullptr;
}

int32_t TTeamPlayerList::PlayerCount() const {
  int32_t count = 0;
  for (TTeamPlayer* member : *this)
    if (member->IsPlayer())
      ++count;
  return count;
}
