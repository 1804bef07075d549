#include "model/venue/eventscheduleitem.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventscheduleblock.h"

TEventScheduleItem::TEventScheduleItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventScheduleItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleItem);
}

void TEventScheduleItem::Delete() {
  SetBlock(nullptr);
  Court = nullptr;
  while (!FEventParts.IsEmpty()) {
    TEventPart* part = FEventParts.First();
    part->SetEventScheduleItem(nullptr);
    part->Save();
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleItem);
}

void TEventScheduleItem::SetBlock(TEventScheduleBlock* value) {
  MoveReference(
      this, FBlock, value, [](TEventScheduleBlock * block) -> auto& { return block->EventScheduleItems(); });
}
