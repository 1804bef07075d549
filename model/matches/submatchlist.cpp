#include "model/matches/submatchlist.h"

#include "foundation/utilities.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/venue/court.h"
#include "model/vocabulary/vocabulary.h"

namespace {

// Badminton plays its types in code order; elsewhere women's rubbers come before men's.
int32_t TypeRank(const TSubMatch* rubber) {
  const int32_t type = rubber->MatchType;
  if (type >= 1 && type <= 5) {
    const TTournament* tournament = rubber->Tournament();
    if (tournament && tournament->Sport() == sportBadminton)
      return type;
    static const int32_t ranks[] = {0, 2, 1, 4, 3, 5};
    return ranks[type];
  }
  if (type == 101 || type == 102)
    return type;
  return 999;
}

TDateTime TiePlayTime(const TSubMatch* rubber) {
  return rubber->Match() ? rubber->Match()->PlayTime() : 0;
}

int32_t CompareTie(const TSubMatch* a, const TSubMatch* b) {
  return CompareInt(a->MatchID(), b->MatchID());
}

int32_t CompareTypeAndNumber(const TSubMatch* a, const TSubMatch* b) {
  if (int32_t c = CompareInt(TypeRank(a), TypeRank(b)))
    return c;
  return CompareInt(a->MatchTypeNo, b->MatchTypeNo);
}

}  // namespace

TSubMatch* TSubMatchList::ItemByMatchType(int32_t matchType, int32_t matchTypeNo) const {
  if (matchType == 0)
    return nullptr;
  for (TSubMatch* rubber : *this)
    if (rubber->MatchType == matchType && rubber->MatchTypeNo == matchTypeNo)
      return rubber;
  return nullptr;
}

void TSubMatchList::Sort() {
  ExchangeSortList(*this, [](const TSubMatch* a, const TSubMatch* b) {
    if (int32_t c = CompareDateTimeEndOfDay(TiePlayTime(a), TiePlayTime(b)))
      return c;
    if (int32_t c = CompareTie(a, b))
      return c;
    return CompareInt(a->MatchType, b->MatchType);
  });
}

void TSubMatchList::SortDateCourtTime() {
  ExchangeSortList(*this, [](const TSubMatch* a, const TSubMatch* b) {
    if (int32_t c = CompareDateTime(DateOf(TiePlayTime(a)), DateOf(TiePlayTime(b))))
      return c;
    if (a->Court() && b->Court()) {
      if (int32_t c = CompareInt(a->Court()->SortOrder, b->Court()->SortOrder))
        return c;
      if (int32_t c = CompareTextAZ(a->Court()->Name, b->Court()->Name))
        return c;
    }
    return CompareDateTime(TimeOf(TiePlayTime(a)), TimeOf(TiePlayTime(b)));
  });
}

void TSubMatchList::SortPlayOrder() {
  ExchangeSortList(*this, [](const TSubMatch* a, const TSubMatch* b) {
    if (int32_t c = CompareTie(a, b))
      return c;
    if (int32_t c = CompareInt(a->MatchOrder, b->MatchOrder))
      return c;
    return CompareTypeAndNumber(a, b);
  });
}

void TSubMatchList::SortMatchTypeOrder() {
  ExchangeSortList(*this, [](const TSubMatch* a, const TSubMatch* b) {
    if (int32_t c = CompareDateTime(TiePlayTime(a), TiePlayTime(b)))
      return c;
    if (int32_t c = CompareTie(a, b))
      return c;
    if (int32_t c = CompareTypeAndNumber(a, b))
      return c;
    return CompareInt(a->MatchOrder, b->MatchOrder);
  });
}
