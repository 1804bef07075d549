#include "model/information/onlineentry.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

TOnlineEntry::TOnlineEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOnlineEntry::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOnlineEntry);
}

void TOnlineEntry::Delete() {
  SetPlayer(nullptr);
  SetEvent(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOnlineEntry);
}

void TOnlineEntry::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->OnlineEntries(); });
}

void TOnlineEntry::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->OnlineEntries(); });
}

TOnlineEntry* TOnlineEntryList::FindEvent(const TEvent* event) const {
  if (!event)
    return nullptr;
  for (TOnlineEntry* entry : *this)
    if (entry->Event() == event)
      return entry;
  return nullptr;
}
