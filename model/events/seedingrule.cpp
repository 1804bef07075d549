#include "model/events/seedingrule.h"

#include "model/events/seedingruleitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TSeedingRule::TSeedingRule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TSeedingRule::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveSeedingRule);
}

void TSeedingRule::Delete() {
  while (!FSeedingRuleItems.IsEmpty())
    FSeedingRuleItems.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteSeedingRule);
}

TSeedingRuleItem* TSeedingRule::AddSeedingRule(int32_t maxEntries, int32_t numSeeds) {
  TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  TSeedingRuleItem* item = tournament->SeedingRuleItems().Add();
  item->SetSeedingRule(this);
  item->MaxEntries = maxEntries;
  item->NumSeeds = numSeeds;
  item->Save();
  return item;
}

void TSeedingRule::InitDefaultItems() {
  if (!FSeedingRuleItems.IsEmpty())
    return;
  for (int32_t maxEntries = 8, numSeeds = 2; maxEntries <= 128; maxEntries *= 2, numSeeds *= 2)
    AddSeedingRule(maxEntries, numSeeds);
}
