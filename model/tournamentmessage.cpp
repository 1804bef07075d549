#include "model/tournamentmessage.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TTournamentMessage::TTournamentMessage(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentMessage::Save() {
  SaveEntity(this, &TKorvelTransaction::TournamentMessageListSave, TQueueMode::Always,
             &TTournament::OnSaveTournamentMessage);
}

void TTournamentMessage::Delete() {
  DeleteEntity(this, nullptr, &TKorvelTransaction::TournamentMessageListSave,
               &TTournament::OnDeleteTournamentMessage);
}
