#include "model/tournamentday.h"

#include "model/entitystore.h"

TTournamentDay::TTournamentDay(TCollectionBase* collection)
    : TEntity(collection, 0),
      FTournamentTimes(std::make_unique<TTournamentTimes>(collection ? collection->Owner() : nullptr)) {}

void TTournamentDay::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveTournamentDay);
}

void TTournamentDay::Delete() {
  while (!FTournamentTimes->IsEmpty())
    FTournamentTimes->Items(FTournamentTimes->Count() - 1)->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteTournamentDay);
}
