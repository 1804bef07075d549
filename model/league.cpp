#include "model/league.h"

#include "model/drawformat.h"
#include "model/entitystore.h"
#include "model/event.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TLeague::TLeague(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeague::Save() {
  SaveEntity(this, &TKorvelTransaction::LeagueListSave, TQueueMode::Always, &TTournament::OnSaveLeague);
}

void TLeague::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetLeague(nullptr);
  SetDrawFormat(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::LeagueListSave, &TTournament::OnDeleteLeague);
}

void TLeague::SetDrawFormat(TDrawFormat* value) {
  MoveReference(
      this, FDrawFormat, value, [](TDrawFormat * format) -> auto& { return format->Leagues(); });
}
