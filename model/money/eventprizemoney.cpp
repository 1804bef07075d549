#include "model/money/eventprizemoney.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

QString PrizePositionText(int32_t position1, int32_t position2) {
  if (position1 == 0)
    return {};
  QString text = QString::number(position1);
  if (position2 != 0 && position2 != position1)
    text += QLatin1Char('/') + QString::number(position2);
  return text;
}

TEventPrizeMoney::TEventPrizeMoney(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventPrizeMoney::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventPrizeMoney);
}

void TEventPrizeMoney::Delete() {
  SetEvent(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventPrizeMoney);
}

void TEventPrizeMoney::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->EventPrizeMoneys(); });
}

TEventPrizeMoney* TEventPrizeMoneyList::FindPosition(int32_t first, int32_t last) const {
  for (TEventPrizeMoney* row : *this)
    if (row->Position1 == first && (row->Position2 == 0 ? row->Position1 : row->Position2) == last)
      return row;
  return nullptr;
}

void TEventPrizeMoneyList::Sort() {
  ExchangeSortList(*this, [](const TEventPrizeMoney* a, const TEventPrizeMoney* b) {
    const int32_t byFirst = CompareInt(a->Position1, b->Position1);
    return byFirst != 0 ? byFirst : CompareInt(a->Position2, b->Position2);
  });
}
