#include "model/venue/eventscheduleblock.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleitem.h"

TEventScheduleBlock::TEventScheduleBlock(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventScheduleBlock::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleBlock);
}

void TEventScheduleBlock::Delete() {
  while (!FEventScheduleItems.IsEmpty())
    FEventScheduleItems.First()->Delete();
  while (!FEventParts.IsEmpty())
    FEventParts.First()->Delete();
  SetEventSchedule(nullptr);
  while (!FEvents.IsEmpty()) {
    TEvent* event = FEvents.Last();
    event->SetBlock(nullptr);
    event->Save();
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleBlock);
}

void TEventScheduleBlock::SetEventSchedule(TEventSchedule* value) {
  MoveReference(
      this, FEventSchedule, value, [](TEventSchedule * schedule) -> auto& { return schedule->Blocks(); });
}
