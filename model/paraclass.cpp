#include "model/paraclass.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/tournament.h"

TParaClass::TParaClass(TCollectionBase* collection) : TEntity(collection, 0) {}

void TParaClass::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveParaClass);
}

void TParaClass::Delete() {
  if (TTournament* tournament = Tournament())
    for (TEvent* event : tournament->Events())
      if (event->ParaClass == this)
        event->ParaClass = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteParaClass);
}
