#pragma once

#include "model/people/entry.h"

// An entry's players and event, none for no entry: the pieces the entry-list comparers read.
namespace entryparts {
inline const TPlayer* P1(const TEntry* entry) {
  return entry ? entry->Player1() : nullptr;
}
inline const TPlayer* P2(const TEntry* entry) {
  return entry ? entry->Player2() : nullptr;
}
inline const TEvent* EventOf(const TEntry* entry) {
  return entry ? entry->Event() : nullptr;
}
}  // namespace entryparts
