#include "model/teamplayer.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TTeamPlayer::TTeamPlayer(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTeamPlayer::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTeamPlayer);
}

void TTeamPlayer::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTeamPlayer);
}
