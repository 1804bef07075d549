#include "model/kernel/tournament.h"

#include "model/events/event.h"
#include "model/information/playerentryformitem.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"

Currency TTournament::CalculateEntryFee(const TEntryList& entries) const {
  Currency total;
  int32_t counted = 0;
  for (const TEntry* entry : entries) {
    if (FeeCalculation != 0 && entry->Matches().IsEmpty())
      continue;
    ++counted;
    if (FeeType == 0)
      total += entry->Event() ? entry->Event()->Fee : Currency();
    else if (FeeType == 1)
      total += counted == 1 ? Fee1 : (counted == 2 ? Fee2 : Fee3);
  }
  return total;
}

Currency TTournament::CalculateFee(const TEntryList& entries, const TPlayerEntryFormItemList& items) const {
  return CalculateEntryFee(entries) + items.TotalFee();
}
