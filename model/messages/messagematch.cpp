#include "model/messages/messagematch.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/tournamentmessage.h"

TMessageMatch::TMessageMatch(TCollectionBase* collection) : TEntity(collection, 0) {}

void TMessageMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::MessageMatchListSave, TQueueMode::Once,
             &TTournament::OnSaveMessageMatch);
}

void TMessageMatch::Delete() {
  SetTournamentMessage(nullptr);
  SetMatch(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::MessageMatchListSave, &TTournament::OnDeleteMessageMatch);
}

void TMessageMatch::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->MessageMatches(); });
}

void TMessageMatch::SetTournamentMessage(TTournamentMessage* value) {
  MoveReference(
      this, FTournamentMessage, value,
      [](TTournamentMessage * message) -> auto& { return message->MessageMatches(); });
}
