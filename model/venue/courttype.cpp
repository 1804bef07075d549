#include "model/venue/courttype.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"

TCourtType::TCourtType(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCourtType::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCourtType);
}

void TCourtType::Delete() {
  // Callers ask CanDelete first; a court that still has the type loses it rather than keep
  // a freed one.
  if (TTournament* tournament = Tournament())
    for (TCourt* court : tournament->Courts())
      if (court->CourtType == this) {
        court->CourtType = nullptr;
        court->Save();
      }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCourtType);
}

bool TCourtType::CanDelete() const {
  if (const TTournament* tournament = Tournament())
    for (const TCourt* court : tournament->Courts())
      if (court->CourtType == this)
        return false;
  return true;
}
