#include "model/venue/eventpart.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"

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

namespace {
int32_t EventKey(const TEventPart* part, int32_t TEvent::*field) {
  return part->Event() ? part->Event()->*field : 0;
}
int32_t EventId(const TEventPart* part) {
  return part->Event() ? part->Event()->ID() : 0;
}
}  // namespace

void TEventParts::Sort() {
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      [](const TEventPart* a, const TEventPart* b) {
        if (const int32_t c = CompareInt(EventKey(b, &TEvent::Duration), EventKey(a, &TEvent::Duration)))
          return c;
        if (const int32_t c = CompareInt(EventId(a), EventId(b)))
          return c;
        return CompareInt(a->PartNr, b->PartNr);
      });
}

void TEventPartList::Sort() {
  const auto locationId = [](const TEventPart* part) {
    return part->Event() && part->Event()->Location ? part->Event()->Location->ID() : 0;
  };
  ExchangeSortList(*this, [&](const TEventPart* a, const TEventPart* b) {
    if (const int32_t c = CompareInt(locationId(b), locationId(a)))
      return c;
    if (const int32_t c = CompareInt(EventKey(b, &TEvent::Duration), EventKey(a, &TEvent::Duration)))
      return c;
    for (int32_t TEvent::*field : {&TEvent::MinAge, &TEvent::MaxAge, &TEvent::Gender})
      if (const int32_t c = CompareInt(EventKey(a, field), EventKey(b, field)))
        return c;
    if (const int32_t c = CompareInt(EventId(a), EventId(b)))
      return c;
    return CompareInt(a->PartNr, b->PartNr);
  });
}

int32_t TEventPartList::TotalActualDuration() const {
  int32_t total = 0;
  for (const TEventPart* part : *this)
    total += part->ActualDuration;
  return total;
}
