#include "model/rankings/playerlevel.h"

#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/rankingcategory.h"

TPlayerLevel::TPlayerLevel(TCollectionBase* collection) : TEntity(collection, -1) {}

void TPlayerLevel::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSavePlayerLevel);
}

void TPlayerLevel::Delete() {
  if (TTournament* tournament = Tournament()) {
    for (TEvent* event : tournament->Events()) {
      if (event->MinLevel == this)
        event->MinLevel = nullptr;
      if (event->MaxLevel == this)
        event->MaxLevel = nullptr;
    }
    for (TPlayerLevelEntry* entry : tournament->PlayerLevelEntries()) {
      if (entry->Level1 == this)
        entry->Level1 = nullptr;
      if (entry->Level2 == this)
        entry->Level2 = nullptr;
      if (entry->Level3 == this)
        entry->Level3 = nullptr;
    }
    for (TRankingCategory* category : tournament->RankingCategories())
      if (category->Level == this)
        category->Level = nullptr;
    for (TLeague* league : tournament->Leagues()) {
      if (league->MinLevel == this)
        league->MinLevel = nullptr;
      if (league->MaxLevel == this)
        league->MaxLevel = nullptr;
    }
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeletePlayerLevel);
}

TPlayerLevel* TPlayerLevels::Add() {
  TPlayerLevel* level = TCollection::Add();
  level->SetID(Count());
  return level;
}

TPlayerLevel* TPlayerLevels::AddLevel(int32_t id, int32_t levelType, const QString& name) {
  TPlayerLevel* level = TCollection::Add();
  level->SetID(id);
  level->SetLevelType(levelType);
  level->Name = name;
  return level;
}

TPlayerLevel* TPlayerLevels::ItemByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  // Ids repeat across level types: the first in collection order wins.
  for (TPlayerLevel* level : *this)
    if (level->ID() == id)
      return level;
  return nullptr;
}

TPlayerLevel* TPlayerLevels::ItemByLevelTypeID(int32_t levelType, int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TPlayerLevel* level : *this)
    if (level->ID() == id && level->LevelType() == levelType)
      return level;
  return nullptr;
}

TPlayerLevel* TPlayerLevels::FindName(int32_t levelType, const QString& name) const {
  if (IsBlankText(name))
    return nullptr;
  for (TPlayerLevel* level : *this)
    if (level->LevelType() == levelType && SameTextAZ(level->Name, name))
      return level;
  return nullptr;
}
