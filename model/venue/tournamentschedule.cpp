#include "model/venue/tournamentschedule.h"

#include "model/kernel/entitystore.h"
#include "model/matches/match.h"

TTournamentSchedule::TTournamentSchedule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentSchedule::Save() {
  SaveEntity(this, &TKorvelTransaction::TournamentScheduleListSave, TQueueMode::Always,
             &TTournament::OnSaveTournamentSchedule);
}

void TTournamentSchedule::SetMatch(TMatch* value) {
  if (FMatch && FMatch->TournamentSchedule() == this)
    FMatch->SetTournamentSchedule(nullptr);
  FMatch = value;
  if (FMatch)
    FMatch->SetTournamentSchedule(this);
}

void TTournamentSchedule::Delete() {
  if (FMatch && FMatch->TournamentSchedule() == this)
    FMatch->SetTournamentSchedule(nullptr);
  if (TTournament* tournament = Tournament())
    for (TMatch* match : tournament->Matches())  // a row may be the schedule of another match
      if (match->TournamentSchedule() == this)
        match->SetTournamentSchedule(nullptr);
  FMatch = nullptr;
  TournamentDay = nullptr;
  Location = nullptr;
  DeleteEntity(this, nullptr, &TKorvelTransaction::TournamentScheduleListSave,
               &TTournament::OnDeleteTournamentSchedule);
}
