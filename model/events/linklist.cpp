#include "model/events/linklist.h"

#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"

#include <cstdlib>

TLink* TLinkList::FindRanking(int32_t ranking) const {
  for (TLink* link : *this)
    if (link->SourceRanking == ranking)
      return link;
  return nullptr;
}

void TLinkList::SortPosition() {
  ExchangeSortList(*this, [](const TLink* a, const TLink* b) {
    auto group = [](int32_t ranking) { return ranking > 0 ? 0 : (ranking == 0 ? 1 : 2); };
    if (int32_t c = CompareInt(group(a->SourceRanking), group(b->SourceRanking)))
      return c;
    if (int32_t c = CompareInt(std::abs(int64_t{a->SourceRanking}), std::abs(int64_t{b->SourceRanking})))
      return c;
    const QString nameA = a->SourceDraw() ? a->SourceDraw()->Name : QString();
    const QString nameB = b->SourceDraw() ? b->SourceDraw()->Name : QString();
    return CompareTextAZ(nameA, nameB);
  });
}

void TDraw::RemoveLinks() {
  while (!Links().IsEmpty())
    Links().First()->Delete();
}
