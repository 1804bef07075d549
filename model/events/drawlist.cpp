#include "model/events/drawlist.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"

TDraw* TDrawList::ItemByName(const QString& name) const {
  for (TDraw* draw : *this)
    if (SameTextAZ(draw->Name, name))
      return draw;
  return nullptr;
}

namespace {
int32_t EventID(const TDraw* draw) {
  return draw->Event() ? draw->Event()->ID() : 0;
}
int32_t StageOrder(const TDraw* draw) {
  return draw->Stage() ? draw->Stage()->DisplayOrder : 0;
}
int32_t CompareDraws(const TDraw* a, const TDraw* b) {
  if (int32_t c = CompareInt(EventID(a), EventID(b)))
    return c;
  if (int32_t c = CompareInt(StageOrder(a), StageOrder(b)))
    return c;
  if (int32_t c = CompareInt(a->Position, b->Position))
    return c;
  return CompareTextAZ(a->Name, b->Name);
}
}  // namespace

void TDrawList::Sort() {
  ExchangeSortList(*this, CompareDraws);
}

void TDrawList::SortFinalPositions() {
  ExchangeSortList(*this, CompareDraws);
}

void TDrawList::SortSize() {
  ExchangeSortList(*this, [](const TDraw* a, const TDraw* b) {
    if (int32_t c = CompareInt(a->DrawSize, b->DrawSize))
      return c;
    if (int32_t c = CompareInt(EventID(a), EventID(b)))
      return c;
    return CompareTextAZ(a->Name, b->Name);
  });
}

void TDrawList::SortSizeDesc() {
  ExchangeSortList(*this, [](const TDraw* a, const TDraw* b) {
    if (int32_t c = CompareInt(b->DrawSize, a->DrawSize))
      return c;
    if (int32_t c = CompareInt(EventID(a), EventID(b)))
      return c;
    return CompareTextAZ(a->Name, b->Name);
  });
}

void TDrawList::SortPlayOrder() {
  // "Feeds the other" is no order (a draw may feed one and be fed by another), so only the
  // exchange sort gives the intended result.
  ExchangeSortList(*this, [](const TDraw* a, const TDraw* b) {
    if (int32_t c = CompareInt(EventID(a), EventID(b)))
      return c;
    if (a->LinksTo(b))
      return -1;
    if (b->LinksTo(a))
      return 1;
    if (int32_t c = CompareInt(StageOrder(a), StageOrder(b)))
      return c;
    return CompareTextAZ(a->Name, b->Name);
  });
}
