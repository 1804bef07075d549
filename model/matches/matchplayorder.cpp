#include "model/matches/matchplayorder.h"

#include "model/matches/match.h"
#include "model/matches/submatch.h"

void TMatchPlayerOrderList::AddPlayOrder(int32_t matchType, int32_t matchTypeNo, int32_t playOrder) {
  TMatchPlayOrder* order = Add();
  order->MatchType = matchType;
  order->MatchTypeNo = matchTypeNo;
  order->PlayOrder = playOrder;
}

void TMatchPlayerOrderList::SetMatchPlayOrder(TMatch* teamMatch) const {
  if (!teamMatch)
    return;
  for (const TMatchPlayOrder* order : *this) {
    TSubMatch* rubber = teamMatch->SubMatches().ItemByMatchType(order->MatchType, order->MatchTypeNo);
    if (rubber && rubber->MatchOrder != order->PlayOrder) {
      rubber->MatchOrder = order->PlayOrder;
      rubber->Save();
    }
  }
  teamMatch->SubMatches().SortPlayOrder();
}

bool TMatchPlayerOrderList::CheckMatch(const TMatch* teamMatch) const {
  if (!teamMatch)
    return false;
  const TSubMatchList& rubbers = teamMatch->SubMatches();
  for (int32_t i = 0; i + 1 < Count(); ++i) {
    const TSubMatch* first = rubbers.ItemByMatchType(Items(i)->MatchType, Items(i)->MatchTypeNo);
    const TSubMatch* second = rubbers.ItemByMatchType(Items(i + 1)->MatchType, Items(i + 1)->MatchTypeNo);
    if (!first || !second || first->NumSamePlayers(second) > 0)
      return false;
  }
  return true;
}

TMatchPlayerOrderList* TMatchPlayerOrderListCollection::GetDefault() const {
  for (TMatchPlayerOrderList* list : *this)
    if (list->IsDefault)
      return list;
  return nullptr;
}
