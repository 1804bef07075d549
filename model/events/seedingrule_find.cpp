#include "model/events/seedingrule.h"

#include "model/events/seedingruleitem.h"
#include "model/kernel/maxentriesstep.h"

TSeedingRuleItem* TSeedingRule::FindItem(int32_t numEntries) {
  return FindMaxEntriesStep(SeedingRuleItems(), numEntries);
}
