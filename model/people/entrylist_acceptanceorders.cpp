#include "model/people/entrylist.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <array>

// The acceptance, seeding and lucky-loser orders of the federation editions.

namespace {
bool IsDoublesEvent(const TEntry* entry) {
  return entry && entry->Event() && entry->Event()->IsDoubles();
}

using TAcceptComparer = int32_t (*)(const TEntry*, const TEntry*, int32_t, int32_t);

TAcceptComparer ProComparer(int32_t matchType) {
  switch (matchType) {
    case 1:
      return TEntryList::CompareAcceptMethodMS;
    case 2:
      return TEntryList::CompareAcceptMethodWS;
    case 3:
      return TEntryList::CompareAcceptMethodMD;
    case 4:
      return TEntryList::CompareAcceptMethodWD;
    default:
      return nullptr;
  }
}

bool IsSinglesType(int32_t matchType) {
  return matchType == 1 || matchType == 2 || matchType == 11 || matchType == 12;
}
bool IsDoublesType(int32_t matchType) {
  return matchType == 3 || matchType == 4 || matchType == 13 || matchType == 14;
}

// The three values whose ties the seed tie-break draws by lot, computed from the entry as
// the services' default does.
std::array<int32_t, 3> SeedingValues(const TEntry* entry) {
  std::array<int32_t, 3> values{};
  TModelServices defaults;
  defaults.EntrySeedingValues(entry, values[0], values[1], values[2]);
  return values;
}
}  // namespace

TEntryList::TComparer TEntryList::EditionAcceptComparer(int32_t stageType, bool statusList) const {
  const TEntry* first = First();
  const TEvent* event = first ? first->Event() : nullptr;
  const int32_t matchType = event ? event->MatchType() : 0;
  const int32_t listType = EntryListType;
  auto bind = [stageType, listType](TAcceptComparer compare) -> TComparer {
    if (!compare)
      return {};
    return [compare, stageType, listType](const TEntry* a, const TEntry* b) {
      return compare(a, b, stageType, listType);
    };
  };
  switch (Edition()) {
    case edRERUD:
      return bind(ProComparer(matchType));
    case edDEZURA:
      if (statusList)
        return bind(event && event->IsDoubles() ? CompareJuniorAcceptMethodDoubles
                                                : CompareJuniorAcceptMethod);
      if (IsSinglesType(matchType))
        return bind(CompareJuniorAcceptMethod);
      return bind(IsDoublesType(matchType) ? CompareJuniorAcceptMethodDoubles : nullptr);
    case edMVJX:
      if (statusList)
        return bind(event && event->IsDoubles() ? CompareMalvoriAcceptMethodDoubles
                                                : CompareMalvoriAcceptMethod);
      if (IsSinglesType(matchType))
        return bind(CompareMalvoriAcceptMethod);
      return bind(IsDoublesType(matchType) ? CompareMalvoriAcceptMethodDoubles : nullptr);
    case edRUREDI:
      if (statusList)
        break;
      if (IsSinglesType(matchType))
        return CompareSeniorAcceptMethod;
      if (IsDoublesType(matchType))
        return CompareSeniorAcceptMethodDoubles;
      return {};
    case edZIVOVA:
    case edRURODE:
      if (!statusList)
        return {};
      break;
    default:
      break;
  }
  return [](const TEntry* a, const TEntry* b) {
    if (int32_t c = CompareAcceptType(a, b))
      return c;
    return CompareAcceptPosition(a, b);
  };
}

void TEntryList::SortAcceptMethod() {
  if (IsEmpty())
    return;
  // Without a stage the comparers see stage type 0, no particular list.
  const TComparer compare = EditionAcceptComparer(Stage ? Stage->StageType : 0, false);
  if (!compare)
    return;
  const int32_t edition = Edition();
  if (edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI)
    SortBy({compare});
  else
    SortBy({compare, CompareEntriesByRanking});
}

// Only the professional edition consults the stage status; in the other editions the
// edition's acceptance step decides the order.
void TEntryList::SortStatusAcceptMethod(bool byName) {
  if (IsEmpty())
    return;
  const int32_t stageType = Stage ? Stage->StageType : 1;
  const TComparer compare = EditionAcceptComparer(stageType, true);
  if (Edition() != edRERUD) {
    SortBy({compare});
    return;
  }
  const TComparer status = StageStep(CompareStageEntriesByStatusOrder);
  const TComparer edition = compare ? compare : TComparer([](const TEntry*, const TEntry*) { return 0; });
  if (byName)
    SortBy({status, edition, CompareEntriesByName});
  else
    SortBy({status, edition});
}

void TEntryList::SortStatusAcceptMethod() {
  SortStatusAcceptMethod(true);
}

void TEntryList::SortQStatusAcceptMethod() {
  SortStatusAcceptMethod(false);
}

void TEntryList::SortAcceptType() {
  if (Edition() == edMVJX)
    SortBy({CompareAcceptType, CompareAcceptPosition, CompareAcceptTypeMalvoriImport});
  else
    SortBy({CompareAcceptType, CompareAcceptPosition});
}

void TEntryList::SortQOROrder() {
  SortBy({CompareStagetype, CompareQOROrder, CompareAcceptType, CompareAcceptPosition});
}

void TEntryList::SortMalvoriSeedOrder() {
  SortBy({[](const TEntry* a, const TEntry* b) {
            return IsDoublesEvent(a) ? CompareJuniorDoublesSeedRanking(a, b) : CompareSeedRankingJunior(a, b);
          },
          CompareEntriesByName});
}

namespace {
int32_t CompareSeniorSeeding(const TEntry* a, const TEntry* b) {
  if (IsDoublesEvent(a))
    return TEntryList::CompareSeedPointsSeniorDoubles(a, b);
  if (int32_t c = TEntryList::CompareSeedPointsSenior(a, b))
    return c;
  if (int32_t c = TEntryList::CompareAgeGroup(a, b))
    return c;
  return TEntryList::CompareSeedRankingSenior(a, b);
}
}  // namespace

void TEntryList::SortSeedSeniorPoints() {
  SortBy({CompareEntriesByEvent, StageStep(CompareStageEntriesBySeed), CompareSeniorSeeding,
          CompareEntriesByName});
}

void TEntryList::SortSeniorSeedPoints() {
  SortBy({CompareSeniorSeeding, StageStep(CompareStageEntriesBySeedTB), CompareEntriesByName});
}

void TEntryList::SortChip() {
  SortBy({StageStep(CompareStageEntriesByChip), CompareEntriesByRanking,
          StageStep(CompareStageEntriesBySeedTB)});
}

void TEntryList::SortQChip() {
  SortChip();
}

void TEntryList::SortQORRanking() {
  SortBy({[](const TEntry* a, const TEntry* b) {
    return IsDoublesEvent(a) ? CompareCombinedSeedRanking(a, b) : CompareEntriesByRanking(a, b);
  }});
}

namespace {
// The ranking class of a lucky loser in the running edition, higher first; 0 for every entry
// in the editions without one.
int32_t LuckyLoserClass(const TEntry* entry, bool doubles) {
  const TPlayer* player = entry ? entry->Player1() : nullptr;
  switch (Edition()) {
    case edRERUD:
      if (doubles)
        return entry && entry->CombinedRanking() > 0 ? 1 : 0;
      if (player && player->ProRanking1 != 0)
        return 2;
      return player && player->Ranking1 != 0 ? 1 : 0;
    case edDEZURA:
      if (doubles) {
        const int32_t group = entry ? entry->CombinedJuniorRankingGroup() : 0;
        return group >= 1 && group <= 998 ? 1 : 0;
      }
      return player && player->EventRanking(entry->Event()) > 0 ? 1 : 0;
    case edMVJX:
      if (doubles)
        return entry && entry->CombinedRankingJunior() > 0 ? 1 : 0;
      return player && player->EventRanking(entry->Event()) > 0 ? 1 : 0;
    default:
      return 0;
  }
}
}  // namespace

void TEntryList::SortLuckyLoser() {
  SortBy({[](const TEntry* a, const TEntry* b) { return CompareLostInRound(b, a); },
          [](const TEntry* a, const TEntry* b) {
            const bool doubles = IsDoublesEvent(a);
            if (Edition() == edRUREDI)
              return doubles ? CompareSeedPointsSeniorDoubles(a, b) : CompareSeedPointsSenior(a, b);
            return CompareInt(LuckyLoserClass(b, doubles), LuckyLoserClass(a, doubles));
          },
          StageStep(CompareStageEntriesBySeedTB), CompareEntriesByName});
}

void TEntryList::CheckSeedTB() {
  const std::vector<TEntry*> items = Data();
  for (TEntry* entry : items) {
    if (!entry)
      continue;
    const std::array<int32_t, 3> own = SeedingValues(entry);
    if (own[0] < 1 || own[0] > 998)
      continue;
    TEntryList tied;
    tied.Add(entry);
    for (TEntry* other : items)
      if (other && other != entry && SeedingValues(other) == own)
        tied.Add(other);
    if (tied.Count() < 2)
      continue;
    // Every member of a group draws the group again; the last drawing stands.
    tied.SortRandom();
    if (!Stage)
      continue;
    for (int32_t k = 0; k < tied.Count(); ++k)
      if (TStageEntry* item = tied[k]->StageEntries().FindStage(Stage)) {
        item->SeedTB = k + 1;
        item->Save();
      }
  }
}
