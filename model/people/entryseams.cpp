#include "model/entryseams.h"

#include "model/entry.h"

TPlayer* EntryPlayer1(const TEntry* entry) {
  return entry ? entry->Player1() : nullptr;
}

TPlayer* EntryPlayer2(const TEntry* entry) {
  return entry ? entry->Player2() : nullptr;
}

bool EntryIsComplete(const TEntry* entry) {
  return entry && entry->IsComplete();
}
