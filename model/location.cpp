#include "model/location.h"

#include "model/court.h"
#include "model/draw.h"
#include "model/entitystore.h"
#include "model/event.h"
#include "model/match.h"

TLocation::TLocation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLocation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLocation);
  if (TTournament* tournament = Tournament(); tournament && tournament->OnUploadLocation)
    tournament->OnUploadLocation(this);
}

void TLocation::Delete() {
  while (!FMatches.IsEmpty())
    FMatches.Last()->SetLocation(nullptr);
  if (TTournament* tournament = Tournament()) {
    for (TEvent* event : tournament->Events())
      if (event->Location == this)
        event->Location = nullptr;
    for (TDraw* draw : tournament->Draws())
      if (draw->Location() == this)
        draw->SetLocation(nullptr);
    for (TCourt* court : tournament->Courts())
      if (court->Location() == this)
        court->SetLocation(nullptr);
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLocation);
}
