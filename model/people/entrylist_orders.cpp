#include "model/people/entrylist.h"

#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"

#include <unordered_map>
#include <vector>

void TEntryList::SortBy(std::initializer_list<TComparer> chain) {
  const std::vector<TComparer> comparers(chain);
  ExchangeSortList(*this, [&comparers](const TEntry* a, const TEntry* b) {
    for (const TComparer& compare : comparers)
      if (int32_t c = compare(a, b))
        return c;
    return 0;
  });
}

TEntryList::TComparer TEntryList::StageStep(int32_t (*compare)(const TStageEntry*,
                                                               const TStageEntry*)) const {
  const TStage* stage = Stage;
  return [stage, compare](const TEntry* a, const TEntry* b) {
    if (!stage || !a || !b)
      return 0;
    const TStageEntry* x = a->StageEntries().FindStage(stage);
    const TStageEntry* y = b->StageEntries().FindStage(stage);
    return x && y ? compare(x, y) : 0;
  };
}

void TEntryList::SortName() {
  SortBy({CompareEntriesByEvent, CompareEntriesByName, CompareEntriesByPlayerID});
}

void TEntryList::SortPlayerName() {
  SortBy({CompareEntriesByName, CompareEntriesByPlayerID});
}

void TEntryList::SortNr() {
  SortBy({CompareEntriesByEvent, CompareEntriesByPlayerID});
}

void TEntryList::SortState() {
  SortBy({CompareEntriesByEvent, CompareEntriesByState, CompareEntriesByName});
}

void TEntryList::SortEntryDate() {
  SortBy({CompareEntriesByEvent, CompareEntriesByEntryDate, CompareEntriesByPlayerID});
}

void TEntryList::SortClub() {
  SortBy({CompareEntriesByEvent, CompareEntriesByClub, CompareEntriesByName});
}

void TEntryList::SortClubPlayer() {
  SortBy({CompareEntriesByClub, CompareEntriesByName});
}

void TEntryList::SortCountry() {
  SortBy({CompareEntriesByEvent, CompareEntriesByCountry, CompareEntriesByRanking, CompareEntriesByState,
          CompareEntriesByName});
}

void TEntryList::SortCounty() {
  SortBy({CompareEntriesByEvent, CompareEntriesByCounty, CompareEntriesByRanking, CompareEntriesByState,
          CompareEntriesByName});
}

void TEntryList::SortDistrict() {
  SortBy({CompareEntriesByEvent, CompareEntriesByDistrict, CompareEntriesByClub, CompareEntriesByName});
}

void TEntryList::SortLevel() {
  SortBy({CompareEntriesByEvent, StageStep(CompareStageEntriesBySeed), CompareEntriesByLevel});
}

void TEntryList::SortFinalPosition() {
  SortBy({CompareEntriesByEvent, CompareFinalPosition});
}

void TEntryList::SortSeedRanking() {
  SortBy({CompareEntriesByEvent, StageStep(CompareStageEntriesBySeed), CompareEntriesByRanking,
          CompareEntriesByRating});
}

void TEntryList::SortSeedPoints() {
  SortBy({CompareEntriesByEvent, StageStep(CompareStageEntriesBySeed), CompareEntriesByPoints,
          CompareEntriesByRanking});
}

void TEntryList::SortSeedRating() {
  SortBy({CompareEntriesByEvent, StageStep(CompareStageEntriesBySeed), CompareEntriesByRating,
          CompareEntriesByRanking});
}

void TEntryList::SortRanking() {
  SortBy({CompareEntriesByEvent, CompareEntriesByRanking, CompareEntriesByRating});
}

void TEntryList::SortRatingRanking() {
  SortBy({CompareEntriesByEvent, CompareEntriesByRating, CompareEntriesByRanking});
}

void TEntryList::SortRatingRecentForm() {
  SortBy({CompareEntriesByEvent, CompareEntriesByRating, CompareRecentForm});
}

void TEntryList::SortPoints() {
  SortBy({CompareEntriesByEvent, CompareEntriesByPoints, CompareEntriesByRating});
}

void TEntryList::SortZRP() {
  SortBy({CompareEntriesByEvent, CompareEntriesByZRP});
}

void TEntryList::SortAvgRating() {
  // An average rating walks the players' rating records: read once per entry, not once per
  // comparison of the exchange sort.
  std::unordered_map<const TEntry*, double> ratings;
  for (const TEntry* entry : *this)
    ratings.emplace(entry, entry->AvgRating());
  SortBy({CompareEntriesByEvent,
          [&ratings](const TEntry* a, const TEntry* b) { return CompareFloat(ratings.at(a), ratings.at(b)); },
          CompareEntriesByRanking});
}

// The category is looked up once for the list: the one of the first entry's event gender.
void TEntryList::SortTSACombinedRanking() {
  if (IsEmpty())
    return;
  const TEntry* first = First();
  const TTournament* tournament = first ? first->Tournament() : nullptr;
  const TEvent* event = first ? first->Event() : nullptr;
  const TRankingCategory* category = tournament && event ? tournament->RankingCategories().FindCategory(
                                                               event->Gender, 0, 0, 0, 0, 0, nullptr, nullptr)
                                                         : nullptr;
  auto rank = [category](const TEntry* entry) -> int64_t {
    const TPlayer* player = entry ? entry->Player1() : nullptr;
    const TRankingEntry* ranking =
        player && category ? player->RankingEntries().FindCategory(category) : nullptr;
    return ranking ? ranking->Rank : 999999;
  };
  SortBy({CompareEntriesByEvent,
          [&rank](const TEntry* a, const TEntry* b) { return CompareInt(rank(a), rank(b)); }});
}

void TEntryList::SortNationalRanking() {
  SortBy({CompareNationalRanking, CompareAcceptTB, CompareEntriesByName});
}

void TEntryList::SortRandom() {
  for (TEntry* entry : *this)
    if (entry)
      entry->RandomTag = RandomBetween(*Program().Random, 1, 10000);
  SortBy({CompareRandom});
}

void TEntryList::SortWeightRandom() {
  for (TEntry* entry : *this)
    if (entry)
      entry->RandomTag = RandomBetween(*Program().Random, 1, 10000);
  SortBy({CompareWeight, CompareRandom});
}

void TEntryList::SortRoundRobinRanking(const TStage* drawStage) {
  SortBy({[drawStage](const TEntry* a, const TEntry* b) {
    return CompareInt(a ? a->StageRanking(drawStage) : 999, b ? b->StageRanking(drawStage) : 999);
  }});
}
