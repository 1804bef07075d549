#include "model/entryseams.h"

#include "model/entry.h"
#include "model/event.h"
#include "model/modelservices.h"
#include "model/tournament.h"

TPlayer* EntryPlayer1(const TEntry* entry) {
  TTournament* tournament = entry ? entry->Tournament() : nullptr;
  return tournament ? tournament->Services().EntryPlayer1(entry) : nullptr;
}

TPlayer* EntryPlayer2(const TEntry* entry) {
  TTournament* tournament = entry ? entry->Tournament() : nullptr;
  return tournament ? tournament->Services().EntryPlayer2(entry) : nullptr;
}

bool EntryIsComplete(const TEntry* entry) {
  TTournament* tournament = entry ? entry->Tournament() : nullptr;
  if (!tournament)
    return false;
  if (tournament->Sport() == sportJudo && tournament->JudoCalculationType == 1 &&
      !tournament->Services().PlayerWeightChecked(EntryPlayer1(entry)))
    return false;
  if (entry->Event() && entry->Event()->IsDoubles() && !EntryPlayer2(entry))
    return false;
  return true;
}
