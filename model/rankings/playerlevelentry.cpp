#include "model/rankings/playerlevelentry.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

TPlayerLevelEntry::TPlayerLevelEntry(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerLevelEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::PlayerLevelEntryListSave, TQueueMode::Always,
             &TTournament::OnSavePlayerLevelEntry);
}

void TPlayerLevelEntry::Delete() {
  SetPlayer(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::PlayerLevelEntryListSave,
               &TTournament::OnDeletePlayerLevelEntry);
}

void TPlayerLevelEntry::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->PlayerLevelEntries(); });
}

TPlayerLevelEntry* TPlayerLevelEntryList::FindPlayerLevelType(int32_t levelType) const {
  for (TPlayerLevelEntry* entry : *this)
    if (entry->LevelType == levelType)
      return entry;
  return nullptr;
}
