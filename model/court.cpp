#include "model/court.h"

#include "model/draw.h"
#include "model/entitystore.h"
#include "model/match.h"

TCourt::TCourt(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCourt::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCourt);
  if (TTournament* tournament = Tournament(); tournament && tournament->OnUploadCourt)
    tournament->OnUploadCourt(this);
}

void TCourt::Delete() {
  FMatch = nullptr;
  while (!FMatches.IsEmpty())
    FMatches.Last()->SetCourt(nullptr);
  if (TTournament* tournament = Tournament()) {
    for (TMatch* match : tournament->Matches())
      if (match->OrgCourt() == this)
        match->SetOrgCourt(nullptr);
    for (TDraw* draw : tournament->Draws())
      if (draw->Court() == this)
        draw->SetCourt(nullptr);
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCourt);
}

TCourt* TCourts::FindMatch(const TMatch* match) const {
  if (!match)
    return nullptr;
  for (TCourt* court : *this)
    if (court->Match() == match)
      return court;
  return nullptr;
}
