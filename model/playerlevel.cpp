#include "model/playerlevel.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/league.h"
#include "model/tournament.h"

TPlayerLevel::TPlayerLevel(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerLevel::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSavePlayerLevel);
}

void TPlayerLevel::Delete() {
  if (TTournament* tournament = Tournament())
    for (TEvent* event : tournament->Events()) {
      if (event->MinLevel == this)
        event->MinLevel = nullptr;
      if (event->MaxLevel == this)
        event->MaxLevel = nullptr;
    }
  if (TTournament* tournament = Tournament())
    for (TLeague* league : tournament->Leagues()) {
      if (league->MinLevel == this)
        league->MinLevel = nullptr;
      if (league->MaxLevel == this)
        league->MaxLevel = nullptr;
    }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeletePlayerLevel);
}
