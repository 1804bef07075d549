#include "model/venue/orderofplay.h"

#include "foundation/programcontext.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/venue/orderofplayitem.h"

TOrderOfPlay::TOrderOfPlay(TCollectionBase* collection) : TEntity(collection, 0) {
  if (IsFederationEdition()) {
    Text1 = QStringLiteral("Last match on any court may be moved");
    Text2 = QStringLiteral("Singles Alternates sign-in before:");
    Text3 = QStringLiteral("Doubles Alternates sign-in before:");
  }
}

void TOrderOfPlay::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOrderOfPlay);
}

void TOrderOfPlay::Delete() {
  while (!FOrderOfPlayItems.IsEmpty())
    FOrderOfPlayItems.First()->Delete();
  FCourts.Clear();
  FPrintCourts.Clear();
  TournamentDay = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOrderOfPlay);
}

void TOrderOfPlay::RemoveCourt(TCourt* court) {
  FPrintCourts.RemoveAll(court);
  if (FCourts.RemoveAll(court) > 0)
    Save();
}
