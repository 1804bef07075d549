#include "model/onlineentry.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/movingsetter.h"
#include "model/player.h"
#include "model/tournament.h"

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
