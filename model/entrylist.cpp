#include "model/entrylist.h"

#include "model/entry.h"
#include "model/event.h"
#include "model/exchangesort.h"
#include "model/tournament.h"

TEntry* TEntryList::FindEvent(const TEvent* event) const {
  if (!event)
    return nullptr;
  for (TEntry* entry : *this)
    if (entry->Event() == event)
      return entry;
  return nullptr;
}

TEntry* TEntryList::FindPlayer(const TPlayer* player) const {
  if (!player)
    return nullptr;
  for (TEntry* entry : *this)
    if (entry->Player1() == player || entry->Player2() == player)
      return entry;
  return nullptr;
}

TEntry* TEntryList::FindEntry(const TEntry* entry) const {
  return entry && Contains(entry) ? const_cast<TEntry*>(entry) : nullptr;
}

namespace {
// An entry without an event, or whose event is no item of the tournament, counts -1.
int32_t EventIndex(const TEntry* entry) {
  TEvent* event = entry ? entry->Event() : nullptr;
  TTournament* tournament = event ? event->Tournament() : nullptr;
  return tournament ? tournament->Events().IndexOf(event) : -1;
}
}  // namespace

int32_t TEntryList::CompareEventIndex(const TEntry* a, const TEntry* b) {
  return CompareInt(EventIndex(a), EventIndex(b));
}

void TEntryList::SortEventOrder() {
  ExchangeSortList(*this, CompareEventIndex);
}
