#include "model/venue/eventpart.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"

TEventPart::TEventPart(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventPart::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventPart);
}

void TEventPart::Delete() {
  SetEvent(nullptr);
  SetEventScheduleItem(nullptr);
  SetBlock(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventPart);
}

void TEventPart::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->EventParts(); });
}

void TEventPart::SetBlock(TEventScheduleBlock* value) {
  MoveReference(
      this, FBlock, value, [](TEventScheduleBlock * block) -> auto& { return block->EventParts(); });
}

void TEventPart::SetEventScheduleItem(TEventScheduleItem* value) {
  MoveReference(
      this, FEventScheduleItem, value, [](TEventScheduleItem * item) -> auto& { return item->EventParts(); });
}
