#include "draws/entryplaceholder.h"

#include "foundation/programcontext.h"
#include "model/draws/entrystats.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/indexquicksort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

namespace {
const QString TwoBlanks = QStringLiteral("  ");

int32_t CompareSeeds(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  if (int32_t c = CompareInt(a->Seed1, b->Seed1))
    return c;
  return CompareInt(a->Seed2, b->Seed2);
}

int32_t CompareByes(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareInt(b->HasBye, a->HasBye);
}

int32_t CompareGroup(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareTextAZ(a->Separation, b->Separation);
}

int32_t CompareRandom(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareInt(a->Random, b->Random);
}

int32_t CompareLevel(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareInt(a->Level, b->Level);
}

int32_t ComparePointsDown(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareFloat(b->Points, a->Points);
}

int32_t CompareRatingDown(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  return CompareFloat(b->Rating, a->Rating);
}

// Two entries by acceptance type and position; a qualifier link ties.
int32_t CompareAcceptance(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
  if (!a->Entry || !b->Entry)
    return 0;
  if (int32_t c = TEntryList::CompareAcceptType(a->Entry, b->Entry))
    return c;
  return TEntryList::CompareAcceptPosition(a->Entry, b->Entry);
}

// The first key that tells two place holders apart decides.
template <class... Keys>
auto Chain(Keys... keys) {
  return [=](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
    int32_t c = 0;
    ((c = c != 0 ? c : keys(a, b)), ...);
    return c;
  };
}

// The edition's ranking key of the within-group order.
int32_t CompareRanking(const TEntryPlaceHolder* a, const TEntryPlaceHolder* b, bool doubles) {
  switch (Edition()) {
    case edDEZURA:
      if (doubles) {
        if (int32_t c = CompareInt(a->RankingGroup, b->RankingGroup))
          return c;
        if (int32_t c = CompareInt(a->RankingJunior, b->RankingJunior))
          return c;
        return CompareInt(a->RankingPro, b->RankingPro);
      }
      return a->Entry && b->Entry ? TEntryList::CompareSeedRankingJunior(a->Entry, b->Entry) : 0;
    case edMVJX:
      return CompareInt(a->RankingJunior, b->RankingJunior);
    default:
      return CompareInt(a->Ranking, b->Ranking);
  }
}

template <class Compare>
void ExchangeSortItems(std::vector<TEntryPlaceHolder*>& items, Compare compare) {
  ExchangeSort(
      static_cast<int32_t>(items.size()), [&](int32_t i) { return items[i]; },
      [&](int32_t i, int32_t j) { std::swap(items[i], items[j]); }, compare);
}

// The finishing place of the entry in its group of the previous stage: the last of its
// positions that carries group statistics decides.
int32_t PreviousGroupRanking(const TEntry* entry) {
  int32_t ranking = 0;
  for (const TMatch* match : entry->Matches())
    if (const TEntryStats* stats = match->EntryStats())
      ranking = stats->GetRanking();
  return ranking;
}

bool IsFederationRankingEdition(int edition) {
  return edition == edDEZURA || edition == edMVJX || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}
}  // namespace

QString TEntryPlaceHolder::Caption(const TStage* stage) const {
  QString text;
  if (Entry) {
    if (const TStageEntry* stageEntry = Entry->StageEntries().FindStage(stage))
      text += stageEntry->Seed() + TwoBlanks;
    text += Entry->Caption(false) + TwoBlanks;
  } else if (Link) {
    text += Link->Name + TwoBlanks;
  }
  return text + Separation + TwoBlanks + QString::number(Random) + TwoBlanks;
}

TEntryPlaceHolder* TEntryPlaceHolders::Add() {
  FItems.push_back(std::make_unique<TEntryPlaceHolder>());
  return FItems.back().get();
}

// The two sorts of every lottery try compare their keys inline; the order is the chain's.
void TEntryPlaceHolderList::SortSeedLevelRandom() {
  IndexTrackedQuickSort(FItems, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
    if (a->Seed1 != b->Seed1)
      return a->Seed1 < b->Seed1 ? -1 : 1;
    if (a->Seed2 != b->Seed2)
      return a->Seed2 < b->Seed2 ? -1 : 1;
    if (a->Level != b->Level)
      return a->Level < b->Level ? -1 : 1;
    return a->Random < b->Random ? -1 : a->Random > b->Random ? 1 : 0;
  });
}

void TEntryPlaceHolderList::SortSeedByeRandom() {
  IndexTrackedQuickSort(FItems, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
    if (a->HasBye != b->HasBye)
      return a->HasBye > b->HasBye ? -1 : 1;
    if (a->Seed1 != b->Seed1)
      return a->Seed1 < b->Seed1 ? -1 : 1;
    if (a->Seed2 != b->Seed2)
      return a->Seed2 < b->Seed2 ? -1 : 1;
    return a->Random < b->Random ? -1 : a->Random > b->Random ? 1 : 0;
  });
}

void TEntryPlaceHolderList::SortSeedLevelGroup() {
  IndexTrackedQuickSort(FItems, Chain(CompareSeeds, CompareLevel, CompareGroup, CompareRandom));
}

void TEntryPlaceHolderList::SortSeedByeGroup() {
  IndexTrackedQuickSort(FItems, Chain(CompareByes, CompareSeeds, CompareGroup, CompareRandom));
}

void TEntryPlaceHolderList::SortGroupRanking() {
  const bool doubles = Doubles;
  const auto ranking = [doubles](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
    return CompareRanking(a, b, doubles);
  };
  ExchangeSortItems(FItems, Chain(CompareGroup, ranking, CompareRandom));
}

void TEntryPlaceHolderList::SortGroupPoints() {
  ExchangeSortItems(FItems, Chain(CompareGroup, ComparePointsDown, CompareRandom));
}

void TEntryPlaceHolderList::SortGroupRating() {
  ExchangeSortItems(FItems, Chain(CompareGroup, CompareRatingDown, CompareRandom));
}

void TEntryPlaceHolderList::SortGroupAcceptOrder() {
  ExchangeSortItems(FItems, Chain(CompareGroup, CompareAcceptance, CompareRandom));
}

void TEntryPlaceHolderList::SelectTopXPerGroup(int32_t topX, int32_t separateTopXType, bool secondStage) {
  if (FItems.empty())
    return;
  const int edition = Edition();
  for (TEntryPlaceHolder* holder : FItems) {
    TEntry* entry = holder->Entry;
    if (!entry)
      continue;
    const TEvent* event = entry->Event();
    const TPlayer* player1 = entry->Player1();
    if (edition == edDEZURA) {
      if (Doubles) {
        holder->RankingGroup = entry->CombinedJuniorRankingGroup();
        holder->RankingJunior = entry->CombinedRankingJunior();
        holder->RankingPro = entry->CombinedRankingPro();
      } else {
        holder->RankingJunior = player1 ? player1->VirtualSeedRanking(event) : 0;
      }
      holder->Gender = player1 ? player1->Gender : 0;
    } else if (edition == edMVJX) {
      if (Doubles)
        holder->RankingJunior = entry->CombinedRankingJunior();
      else if (event && event->MaxAge == 12)
        holder->RankingJunior = player1 ? player1->NationalRanking : 0;
      else
        holder->RankingJunior = player1 ? player1->SeedRankingJunior : 0;
      if (holder->RankingJunior == 0)
        holder->RankingJunior = 999999;
      holder->Gender = player1 ? player1->Gender : 0;
    } else if (edition == edRUREDI || edition == edZIVOVA || edition == edRURODE) {
      holder->Ranking = holder->Seed1 == 0 ? 999999 : holder->Seed1;
      holder->Gender = player1 ? player1->Gender : 0;
    } else {
      if (secondStage) {
        holder->Ranking = PreviousGroupRanking(entry);
      } else {
        holder->Ranking = entry->Ranking();
        holder->Points = entry->Points();
        holder->Rating = entry->Rating();
      }
      // An entry without a usable ranking is ranked by its acceptance.
      if (entry->AcceptPosition != 0) {
        const int32_t byAcceptance = 10000 * entry->AcceptType + entry->AcceptPosition;
        if (Doubles && (holder->Ranking == 0 || holder->Ranking >= 1999998))
          holder->Ranking = 999999 + byAcceptance;
        else if (!Doubles && (holder->Ranking == 0 || holder->Ranking >= 999999))
          holder->Ranking = byAcceptance;
      }
    }
  }

  switch (separateTopXType) {
    case 0:
      SortGroupRanking();
      break;
    case 1:
      SortGroupPoints();
      break;
    case 2:
      SortGroupRating();
      break;
    case 3:
      SortGroupAcceptOrder();
      break;
    default:
      break;
  }

  int32_t count = 0;
  const QString* group = nullptr;
  for (size_t i = 0; i < FItems.size(); ++i) {
    TEntryPlaceHolder* holder = FItems[i];
    if (!group || !SameTextAZ(holder->Separation, *group)) {
      group = &holder->Separation;
      count = 1;
    } else {
      ++count;
    }
    holder->TopXRanking = count > topX ? 999999 : count;
    if (edition == edMVJX && i > 0 && holder->Entry && holder->Entry->Event() &&
        holder->Entry->Event()->MaxAge == 12 && holder->RankingJunior == 999999)
      holder->TopXRanking = 0;
  }

  for (TEntryPlaceHolder* holder : FItems) {
    if (!holder->Entry)
      holder->TopXRanking = 999999;
    else if (!IsFederationRankingEdition(edition) && !secondStage && holder->Entry->Ranking() == 999999)
      holder->TopXRanking = 999999;
  }
}

void TEntryPlaceHolderList::ClearTopXForNonSeeds() {
  for (TEntryPlaceHolder* holder : FItems)
    if (holder->Seed1 == 99999)
      holder->TopXRanking = 0;
}
