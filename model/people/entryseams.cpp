#include "model/people/entryseams.h"

#include "model/people/entry.h"

TPlayer* EntryPlayer1(const TEntry* entry) {
  return entry ? entry->Player1() : nullptr;
}

TPlayer* EntryPlayer2(const TEntry* entry) {
  return entry ? entry->Player2() : nullptr;
}

bool EntryIsComplete(const TEntry* entry) {
  return entry && entry->IsComplete();
}
