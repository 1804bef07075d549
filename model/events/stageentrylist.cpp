#include "model/events/stageentrylist.h"

#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/entryseams.h"

TStageEntry* TStageEntryList::FindEntry(const TEntry* entry) const {
  for (TStageEntry* item : *this)
    if (item->Entry() == entry)
      return item;
  return nullptr;
}

TStageEntry* TStageEntryList::FindStage(const TStage* stage) const {
  if (!stage)
    return nullptr;
  for (TStageEntry* item : *this)
    if (item->Stage() == stage)
      return item;
  return nullptr;
}

TStageEntry* TStageEntryList::FindStageType(int32_t stageType) const {
  if (stageType == 0)
    return nullptr;
  for (TStageEntry* item : *this)
    if (item->Stage() && item->Stage()->StageType == stageType)
      return item;
  return nullptr;
}

int32_t TStageEntryList::NumCompleteEntries() const {
  int32_t count = 0;
  for (TStageEntry* item : *this)
    if (EntryIsComplete(item->Entry()))
      ++count;
  return count;
}

int32_t TStageEntryList::CompareSeedTB(const TStageEntry* a, const TStageEntry* b) {
  return CompareInt(a->SeedTB, b->SeedTB);
}

int32_t TStageEntryList::CompareSeed(const TStageEntry* a, const TStageEntry* b) {
  auto key = [](int32_t seed) { return seed == 0 ? 999 : seed; };
  if (int32_t c = CompareInt(key(a->Seed1), key(b->Seed1)))
    return c;
  return CompareInt(key(a->Seed2), key(b->Seed2));
}

int32_t TStageEntryList::CompareChip(const TStageEntry* a, const TStageEntry* b) {
  auto key = [](int32_t chip) { return chip == 0 ? 99999 : chip; };
  return CompareInt(key(a->Chip), key(b->Chip));
}

// The acceptance keys are the entries' own.
int32_t TStageEntryList::CompareAcceptType(const TStageEntry* a, const TStageEntry* b) {
  return TEntryList::CompareAcceptType(a->Entry(), b->Entry());
}

int32_t TStageEntryList::CompareAcceptPosition(const TStageEntry* a, const TStageEntry* b) {
  return TEntryList::CompareAcceptPosition(a->Entry(), b->Entry());
}

int32_t TStageEntryList::CompareAcceptTypeMalvoriImport(const TStageEntry* a, const TStageEntry* b) {
  return TEntryList::CompareAcceptTypeMalvoriImport(a->Entry(), b->Entry());
}

void TStageEntryList::SortBy(std::initializer_list<TComparer> chain) {
  const std::vector<TComparer> comparers(chain);
  ExchangeSortList(*this, [&comparers](const TStageEntry* a, const TStageEntry* b) {
    for (const TComparer& compare : comparers)
      if (int32_t c = compare(a, b))
        return c;
    return 0;
  });
}

void TStageEntryList::Sort() {
  SortBy({[](const TStageEntry* a, const TStageEntry* b) {
    return CompareInt(a->Stage() ? a->Stage()->DisplayOrder : 0, b->Stage() ? b->Stage()->DisplayOrder : 0);
  }});
}

void TStageEntryList::SortAcceptType() {
  if (Edition() == edMVJX)
    SortBy({CompareAcceptType, CompareAcceptPosition, CompareAcceptTypeMalvoriImport});
  else
    SortBy({CompareAcceptType, CompareAcceptPosition});
}

void TStageEntryList::SortChip() {
  SortBy({CompareChip, CompareSeedTB});
}

void TStageEntryList::SortRandom() {
  for (TStageEntry* item : *this)
    item->RandomTag = RandomBetween(*Program().Random, 1, 10000);
  SortBy({[](const TStageEntry* a, const TStageEntry* b) { return CompareInt(a->RandomTag, b->RandomTag); }});
}

void TStageEntryList::CheckSeedTB() {
  struct TValues {
    int32_t Group = 0, Junior = 0, Pro = 0;
  };
  auto valuesOf = [](const TStageEntry* item) {
    TValues v;
    TTournament* tournament = item->Tournament();
    if (tournament && item->Entry())
      tournament->Services().EntrySeedingValues(item->Entry(), v.Group, v.Junior, v.Pro);
    return v;
  };
  // A tie group of k entries is drawn k times, once for each member; the last drawing stands.
  const std::vector<TStageEntry*> items = Data();
  for (TStageEntry* item : items) {
    const TValues own = valuesOf(item);
    if (own.Group <= 0 || own.Group >= 999)
      continue;
    TStageEntryList tied;
    tied.Add(item);
    for (TStageEntry* other : items) {
      if (other == item)
        continue;
      const TValues v = valuesOf(other);
      if (v.Group == own.Group && v.Junior == own.Junior && v.Pro == own.Pro)
        tied.Add(other);
    }
    if (tied.Count() < 2)
      continue;
    tied.SortRandom();
    for (int32_t i = 0; i < tied.Count(); ++i) {
      tied[i]->SeedTB = i + 1;
      tied[i]->Save();
    }
  }
}
