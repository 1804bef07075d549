#include "model/venue/eventscheduleitem.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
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

void TEventScheduleItem::Split() {
  TTournament* tournament = Tournament();
  if (!tournament || FEventParts.Count() < 2)
    return;
  // From a copy: each further part moves to an item of its own.
  const std::vector<TEventPart*> parts = FEventParts.Data();
  EndTime = StartTime + parts[0]->Duration / MinutesPerDay;
  Save();
  TDateTime start = EndTime;
  for (size_t k = 1; k < parts.size(); ++k) {
    TEventScheduleItem* item = tournament->EventScheduleItems().Add();
    item->SetBlock(FBlock);
    item->Court = Court;
    item->StartTime = start;
    item->EndTime = start + parts[k]->Duration / MinutesPerDay;
    item->Save();
    parts[k]->SetEventScheduleItem(item);
    parts[k]->Save();
    start = item->EndTime;
  }
}

void TEventScheduleItemList::SortTime() {
  ExchangeSortList(*this, [](const TEventScheduleItem* a, const TEventScheduleItem* b) {
    const TTimeStamp x = DateTimeToTimeStamp(a->StartTime), y = DateTimeToTimeStamp(b->StartTime);
    if (x.Date != y.Date)
      return CompareInt(x.Date, y.Date);
    return CompareInt(x.Time, y.Time);
  });
}
