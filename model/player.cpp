#include "model/player.h"

#include "model/entitystore.h"

TPlayer::TPlayer(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayer::Save() {
  if (IsTeam())
    SaveEntity(this, &TKorvelTransaction::TeamListSave, TQueueMode::Once, &TTournament::OnSaveTeam);
  else
    SaveEntity(this, &TKorvelTransaction::PlayerListSave, TQueueMode::Once, &TTournament::OnSavePlayer);
}

void TPlayer::Delete() {
  if (TTournament* tournament = Tournament()) {
    tournament->PlayersList().RemoveAll(this);
    tournament->TeamsList().RemoveAll(this);
    // A record whose kind changed while queued must not stay in the other list.
    tournament->Transaction().PlayerListSave.Remove(this);
    tournament->Transaction().TeamListSave.Remove(this);
  }
  if (IsTeam())
    DeleteEntity(this, &TKorvelTransaction::TeamListDelete, &TKorvelTransaction::TeamListSave,
                 &TTournament::OnDeleteTeam);
  else
    DeleteEntity(this, &TKorvelTransaction::PlayerListDelete, &TKorvelTransaction::PlayerListSave,
                 &TTournament::OnDeletePlayer);
}
