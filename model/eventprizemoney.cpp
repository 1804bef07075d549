#include "model/eventprizemoney.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/movingsetter.h"
#include "model/tournament.h"

TEventPrizeMoney::TEventPrizeMoney(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventPrizeMoney::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventPrizeMoney);
}

void TEventPrizeMoney::Delete() {
  SetEvent(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventPrizeMoney);
}

void TEventPrizeMoney::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->EventPrizeMoneys(); });
}
