#include "model/seedingrule.h"

#include "model/entitystore.h"
#include "model/tournament.h"

TSeedingRule::TSeedingRule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TSeedingRule::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveSeedingRule);
}

void TSeedingRule::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteSeedingRule);
}
