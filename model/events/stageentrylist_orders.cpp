#include "model/events/stageentrylist.h"

#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"

namespace {
using TEntryComparer = int32_t (*)(const TEntry*, const TEntry*);

// An entry comparer applied to the stage entries' entries.
TStageEntryList::TComparer ByEntry(TEntryComparer compare) {
  return [compare](const TStageEntry* a, const TStageEntry* b) { return compare(a->Entry(), b->Entry()); };
}

int32_t CompareEventSortOrder(const TStageEntry* a, const TStageEntry* b) {
  auto order = [](const TStageEntry* item) {
    const TEvent* event = item->Entry() ? item->Entry()->Event() : nullptr;
    return event ? event->SortOrder : 0;
  };
  return CompareInt(order(a), order(b));
}
}  // namespace

void TStageEntryList::SortClub() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByClub), ByEntry(CompareEntriesByName)});
}

void TStageEntryList::SortCountry() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByCountry), ByEntry(CompareEntriesByRanking),
          ByEntry(CompareEntriesByState), ByEntry(CompareEntriesByName)});
}

void TStageEntryList::SortCounty() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByCounty), ByEntry(CompareEntriesByRanking),
          ByEntry(CompareEntriesByState), ByEntry(CompareEntriesByName)});
}

void TStageEntryList::SortDistrict() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByDistrict), ByEntry(CompareEntriesByClub),
          ByEntry(CompareEntriesByName)});
}

void TStageEntryList::SortEntryDate() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByEntryDate),
          ByEntry(CompareEntriesByPlayerID)});
}

void TStageEntryList::SortLevel() {
  SortBy({ByEntry(CompareEntriesByEvent), CompareStageEntriesBySeed, ByEntry(CompareEntriesByLevel)});
}

void TStageEntryList::SortName() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByName), ByEntry(CompareEntriesByPlayerID)});
}

void TStageEntryList::SortNr() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByPlayerID)});
}

void TStageEntryList::SortRecentForm() {
  SortBy({ByEntry(CompareEntriesByRecentForm), ByEntry(CompareEntriesByRandomTag)});
}

void TStageEntryList::SortSeedPoints() {
  SortBy({ByEntry(CompareEntriesByEvent), CompareStageEntriesBySeed, ByEntry(CompareEntriesByPoints),
          ByEntry(CompareEntriesByRanking)});
}

// The stage list's own seed comparison (unseeded as 999) and the event's sort order only.
void TStageEntryList::SortSeedRanking() {
  SortBy({CompareEventSortOrder, CompareSeed, ByEntry(CompareEntriesByRanking),
          ByEntry(CompareEntriesByRating)});
}

void TStageEntryList::SortSeedRating() {
  const TStageEntry* first = First();
  const TTournament* tournament = first ? first->Tournament() : nullptr;
  const bool byLevel = tournament && tournament->Organization() == 17;
  SortBy({ByEntry(CompareEntriesByEvent), CompareStageEntriesBySeed,
          ByEntry(byLevel ? CompareEntriesByLevel : CompareEntriesByRating),
          ByEntry(CompareEntriesByRanking)});
}

void TStageEntryList::SortSeedLevel() {
  SortBy({ByEntry(CompareEntriesByEvent), CompareStageEntriesBySeed, ByEntry(CompareEntriesByLevel),
          ByEntry(CompareEntriesByRanking)});
}

void TStageEntryList::SortSeedZRP() {
  SortBy({ByEntry(CompareEntriesByEvent), CompareStageEntriesBySeed, ByEntry(CompareEntriesByZRP)});
}

void TStageEntryList::SortState() {
  SortBy({ByEntry(CompareEntriesByEvent), ByEntry(CompareEntriesByState), ByEntry(CompareEntriesByName)});
}
